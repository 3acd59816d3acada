// The level room checks: a room that breaks a rule is rejected with a sentence saying how.
#include "tools/validate.h"

#include <gtest/gtest.h>

#include "tests/harness.h"

using testing_support::MapBuilder;

namespace {

// A 40 × 16 room closed at both sides, with everything a level holds.
MapBuilder level(std::vector<std::string> rows) {
  MapBuilder m(rows);
  m.legend('#', "obj_block").legend('W', "objWallJump");
  m.object("objPlayerM1", 100, 426);
  for (double x : {300, 400, 500}) m.object("objGem", x, 300);
  m.object("objLightR", 1100, 432);
  m.object("objRestartButton", 0, 0).object("objSkipButton", 0, 0).object("objPauseControl", 0, 0);
  return m;
}

std::vector<std::string> rows(int cols, bool closed) {
  std::vector<std::string> r(16, std::string(cols, '.'));
  for (auto& row : r)
    if (closed) row.front() = row.back() = 'W';
  r[14] = r[15] = std::string(cols, '#');
  return r;
}

std::vector<std::string> check(const MapBuilder& m, double viewX = 0,
                               const std::string& room = "M1L3") {
  testing_support::Harness h;  // loads the game's sprites
  engine::RoomData d = engine::parseTmx(m.str(), room, room + ".tmx", h.sprites);
  tools::LevelRules rules;
  rules.world = room[1] - '0';
  rules.level = std::stoi(room.substr(3));
  rules.viewX = viewX;
  tools::addDeviceRules(room, rules);
  return tools::validateLevel(d, rules);
}

}  // namespace

TEST(Validate, AWellFormedLevelPasses) { EXPECT_TRUE(check(level(rows(40, true))).empty()); }

TEST(Validate, BrokenLevelsAreRejectedWithAClearReason) {
  struct Case {
    MapBuilder map;
    double viewX;
    std::string says;
    std::string room = "M1L3";
  };
  std::vector<Case> cases = {
      {level(rows(40, false)), 0, "M1L3: its left side is open at row 1"},
      {level(rows(40, true)), 200, "too small for its start view at (200, 0)"},
      {level(rows(40, true)), 600, "the hero starts outside the start view"},
      {level(rows(40, true)).object("objGem", 700, 300), 0, "needs 3 objGem, has 4"},
      {level(rows(40, true)).object("objPlayerM2", 700, 300), 0, "holds objPlayerM2"},
      {level(rows(40, true)), 0, "its device tables name objM1Switch", "M1L22"},
      {level(rows(40, true)).object("objM1Switch", 640, 416).object("objM1Electric", 700, 416)
           .object("objM1LightsOut", 0, 0), 0, "name objM1Switch2, but the room has none", "M1L23"},
      {level(rows(40, true)).object("objM1Switch2", 640, 416), 0,
       "holds objM1Switch2, which no table of this room names", "M1L21"},
      // M2L7 is the doors' first room: its first door switch must be there.
      {level(rows(40, true)), 0, "its device tables name objM2Switch1", "M2L7"},
  };
  for (const Case& c : cases) {
    const auto problems = check(c.map, c.viewX, c.room);
    ASSERT_FALSE(problems.empty()) << c.says;
    bool found = false;
    for (const auto& p : problems) found = found || p.find(c.says) != std::string::npos;
    EXPECT_TRUE(found) << c.says << "\n got: " << problems.front();
  }
}
