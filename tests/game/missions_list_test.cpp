// The achievements screen: 25 rows, each in its earned or not-earned picture.
#include <gtest/gtest.h>

#include <set>

#include "missions/achievements.h"
#include "missions/achievements_list.h"
#include "tests/game/missions_support.h"

using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// One drawn row: the sprite tells earned from not earned, and the frame tells which slot it
// pictures.
struct Row {
  std::string sprite;
  int frame;
  double x, y;
};

// Keeps the order in which the rows were drawn, so an index into the result is a slot number only
// if the screen draws its slots in order; the tests check that through the frame.
std::vector<Row> drawnRows(Harness& h) {
  std::vector<Row> rows;
  for (const auto& cmd : h.backend.graphics.last.commands)
    if (cmd.type == engine::DrawCommand::SpriteFrame && cmd.sprite &&
        (cmd.sprite->name == "sprtAUnlocked" || cmd.sprite->name == "sprtABlocked"))
      rows.push_back({cmd.sprite->name, cmd.frame, cmd.x, cmd.y});
  return rows;
}

struct ListGame {
  Harness h;
  explicit ListGame(const char* file, double viewWidth = 896) {
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    h.addRoom("M1L30", mtest::hostRoom());
    h.rooms.addFile("MenuAchievements",
                    std::string(TARNEL_ASSETS_DIR) + "/rooms/MenuAchievements.tmx");
    if (file) mtest::spit(h.dataDir + "/tarnel.ini", file);
    h.start("Init");
    // The view width is set before the room is first entered, so that the room starts with it.
    h.game->viewConfigs()["MenuAchievements"].w = viewWidth;
  }
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    // The first step changes the room, and the second runs and draws its first frame, which is
    // what drawnRows reads.
    h.step(2);
  }
};

// Rows are 64 apart from 150 on, except slot 21: it stands at 1496, where 150 + 21 * 64 would give
// 1494. Slot 22 is back on the grid at 1558, so a plain formula cannot replace this table.
const double kRowY[25] = {150, 214,  278,  342,  406,  470,  534,  598,  662,  726,  790,  854, 918,
                          982, 1046, 1110, 1174, 1238, 1302, 1366, 1430, 1496, 1558, 1622, 1686};

}  // namespace

TEST(AchievementsList, DrawsAll25SlotsInTheirPicturesDownOneColumn) {
  struct Case {
    const char* file;
    // Only a value of exactly 1 in the Achievements section earns a slot, so 0, 2.5 and -1 do not.
    // The achievement3 key stands under M1L1 and is not read for slot 3.
    std::set<int> earned;
    double viewWidth;
  };
  const Case cases[] = {
      {nullptr, {}, 896},
      {"[Achievements]\nachievement0=1\nachievement5=1\nachievement21=1\nachievement24=0\n"
       "achievement7=2.5\nachievement9=-1\n[M1L1]\nachievement3=1\n",
       {0, 5, 21},
       1176},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    ListGame lg(c.file, c.viewWidth);
    lg.enter("MenuAchievements");
    const std::vector<Row> rows = drawnRows(lg.h);
    // Asserted, because the loop below indexes all 25 rows.
    ASSERT_EQ(rows.size(), 25u);
    for (int i = 0; i < 25; ++i) {
      EXPECT_EQ(rows[i].frame, i);
      EXPECT_EQ(rows[i].sprite, c.earned.count(i) ? "sprtAUnlocked" : "sprtABlocked")
          << "slot " << i;
      EXPECT_EQ(rows[i].x, c.viewWidth / 2) << "slot " << i;
      EXPECT_EQ(rows[i].y, kRowY[i]) << "slot " << i;
    }
  }
}

TEST(AchievementsList, TheRoomReachesBelowTheLastRow) {
  ListGame lg(nullptr);
  lg.enter("MenuAchievements");
  const engine::Sprite* row = lg.h.game->sprite("sprtABlocked");
  EXPECT_EQ(row->frames, 25);
  // The drawn y is where the sprite's origin lies, so the lower edge of the last row is y minus
  // the origin plus the height.
  EXPECT_GE(lg.h.room().height(), kRowY[24] - row->yorigin + row->height);
  EXPECT_GE(lg.h.room().width(), 1176) << "wide displays see no edge";
}

TEST(AchievementsList, ASlotGrantedInALevelShowsAsEarnedAtTheNextVisit) {
  ListGame lg(nullptr);
  lg.enter("MenuAchievements");
  EXPECT_EQ(drawnRows(lg.h)[0].sprite, "sprtABlocked");
  lg.enter("M1L30");
  mtest::run(lg.h, [&] { tarnel::grantAchievement(lg.h.room(), 0); });
  // The second visit has to read the flags anew to show the change. Slot 1 is checked too, so that
  // a screen turning every row to earned would fail.
  lg.enter("MenuAchievements");
  EXPECT_EQ(drawnRows(lg.h)[0].sprite, "sprtAUnlocked");
  EXPECT_EQ(drawnRows(lg.h)[1].sprite, "sprtABlocked");
}
