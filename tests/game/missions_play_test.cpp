// The records as a player makes them: a level finished through its panel, the next one
// skipped, and what the progress file holds afterwards.
#include <gtest/gtest.h>

#include "core/finish_panel.h"
#include "core/gems_exit.h"
#include "missions/achievements.h"
#include "tests/game/flow_support.h"
#include "tests/game/missions_support.h"

using namespace flow_test;

namespace {

// The hero runs right through three gems and into the exit light.
std::vector<std::string> threeGemsThenLight() {
  std::vector<std::string> rows = plainLevel();
  for (int i = 0; i < 3; ++i) rows[14][6 + 2 * i] = 'g';
  rows[14][14] = 'L';
  return rows;
}

void thaw(BootedGame& t) {
  for (int n = 0; n < 200 && t.g().pause != 0; ++n) t.step();
  ASSERT_EQ(t.g().pause, 0);
}

}  // namespace

TEST(Play, AFinishedLevelThenASkippedOneLeaveExactlyTheirRecords) {
  BootedGame t;
  t.room("M1L2", levelMap(threeGemsThenLight()));  // deaths 3, jumps 5
  t.room("M1L3", levelMap(plainLevel()));
  t.room("M1L4", levelMap(plainLevel()));
  t.order({"M1L2", "M1L3", "M1L4"});
  t.boot();
  t.enterLevel("M1L2");
  thaw(t);
  for (int n = 0; n < 400 && !t.first<tarnel::objFinishBack>(); ++n) t.step();
  ASSERT_NE(t.first<tarnel::objFinishBack>(), nullptr) << "the hero never reached the exit";
  EXPECT_EQ(t.g().mission1 + t.g().mission2 + t.g().mission3, 3);
  t.step(20);
  t.tapOn<tarnel::objFinishButton>();
  t.step(36);
  ASSERT_EQ(t.roomName(), "M1L3");
  EXPECT_EQ(t.g().mission1 + t.g().mission2 + t.g().mission3, 0) << "a level of its own";
  thaw(t);
  t.tapOn<tarnel::objSkipButton>();
  t.step(36);
  ASSERT_EQ(t.roomName(), "M1L4");
  const std::string file = mtest::slurp(t.h.dataDir + "/tarnel.ini");
  EXPECT_EQ(file,
            "[M1L2]\nm1l2a=1\nm1l2b=1\nm1l2c=1\ncomplete=1\n"
            "[Achievements]\ndeaths=0\njumps=0\nreplays=0\n"
            "[M1L3]\ncomplete=1\n");
}
