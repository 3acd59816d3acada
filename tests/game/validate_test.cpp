// The level room checks: a room that breaks a rule is rejected with a sentence saying how.
#include "tools/validate.h"

#include <gtest/gtest.h>

#include "tests/harness.h"

using testing_support::MapBuilder;

namespace {

// A 40 × 16 room closed at both sides, with everything a level holds.
MapBuilder level(std::vector<std::string> rows, int world = 1) {
  MapBuilder m(rows);
  m.legend('#', "obj_block").legend('W', "objWallJump").legend('D', "objWallDown");
  m.object("objPlayerM" + std::to_string(world), 100, 426);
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

// The closed room with a slide wall in column `col` from row `top` to row `bottom`.
std::vector<std::string> withSlideWall(int col, int top, int bottom) {
  std::vector<std::string> r = rows(40, true);
  for (int row = top; row <= bottom; ++row) r[row][col] = 'D';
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
  return tools::validateLevel(d, rules, h.sprites);
}

}  // namespace

TEST(Validate, AWellFormedLevelPasses) {
  EXPECT_TRUE(check(level(rows(40, true))).empty());
}

// What the hero can get to, cannons that shoot into a breaker and movers held on both
// ends pass the rules that the broken cases below break.
TEST(Validate, DevicesPlacedAsTheRulesAskPass) {
  struct Case {
    MapBuilder map;
    std::string room;
  };
  std::vector<Case> cases = {
      // A slide wall standing on the floor, and one whose foot is a jump above it.
      {level(withSlideWall(20, 11, 13), 2), "M2L1"},
      {level(withSlideWall(20, 6, 9), 2), "M2L1"},
      // One high up, a wall jump away from the room's right wall.
      {level(
           [] {
             auto r = withSlideWall(20, 9, 13);
             for (int row = 2; row <= 5; ++row) r[row][30] = 'D';
             return r;
           }(),
           2),
       "M2L1"},
      // M4L11's two cannons fire at each other's side; its triggers show both fuses.
      {level(rows(40, true), 4)
           .object("objM4Cannon1", 600, 300)
           .rect("objM4BallBreaker", 1000, 250, 32, 100)
           .object("objM4Cannon2", 900, 200)
           .rect("objM4BallBreaker", 100, 150, 32, 100)
           .object("objM4CTrigger1", 400, 416)
           .object("objM4CTrigger2", 450, 416)
           .object("objPavio", 600, 280)
           .object("objPavio2", 900, 180),
       "M4L11"},
      // Outside the rings' table a hoop hangs still and needs no turn markers; trampolines
      // work in every room.
      {level(rows(40, true), 4)
           .object("objArgolaMex", 600, 320)
           .rect("objTrampolimA", 800, 416, 32, 32)
           .object("objTrampolin", 800, 416),
       "M4L1"},
      {level(rows(40, true), 2)
           .object("objM2Switch1", 320, 416)
           .rect("objM2Porta1", 576, 352, 32, 96)
           .rect("objPortaLimit", 576, 248, 32, 8)
           .rect("objPortaLimit", 576, 448, 32, 8),
       "M2L7"},
      // Outside its table's rooms a door never moves and needs no markers.
      {level(rows(40, true), 2).rect("objM2Porta3", 576, 352, 32, 96), "M2L2"},
  };
  for (const Case& c : cases) {
    const auto problems = check(c.map, 0, c.room);
    EXPECT_TRUE(problems.empty()) << c.room << ": " << problems.front();
  }
}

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
      {level(rows(40, true))
           .object("objM1Switch", 640, 416)
           .object("objM1Electric", 700, 416)
           .object("objM1LightsOut", 0, 0),
       0, "name objM1Switch2, but the room has none", "M1L23"},
      {level(rows(40, true)).object("objM1Switch2", 640, 416), 0,
       "holds objM1Switch2, which no table of this room names", "M1L21"},
      // M2L7 is the doors' first room: its first door switch must be there.
      {level(rows(40, true)), 0, "its device tables name objM2Switch1", "M2L7"},
      // Real 21:9 monitors show up to 1210 units across.
      {level(rows(37, true)), 0, "M1L3: is 1184 x 512, too small for its start view at (0, 0)"},
      // A power switch under the hero is pressed during the start freeze.
      {level(rows(40, true))
           .object("objM1Switch", 96, 416)
           .object("objM1Electric", 700, 416)
           .object("objM1LightsOut", 0, 0),
       0, "M1L22: objM1Switch at (96, 416) overlaps the hero's start box", "M1L22"},
      // A slide wall hanging under the ceiling, far from every floor and wall.
      {level(withSlideWall(20, 0, 2), 2), 0,
       "M2L1: objWallDown at (640, 0), rows 1 to 3, cannot be reached", "M2L1"},
      // Cannon 1 of M4L11 fires right: a breaker behind it, or above its line, does not stop it.
      {level(rows(40, true), 4)
           .object("objM4Cannon1", 600, 300)
           .rect("objM4BallBreaker", 200, 200, 32, 200)
           .rect("objM4BallBreaker", 1000, 100, 32, 150),
       0, "M4L11: objM4Cannon1 at (600, 300) fires a ball that meets no objM4BallBreaker", "M4L11"},
      // M2L7's doors slide up and back down: a door with no marker under it falls through.
      {level(rows(40, true), 2)
           .object("objM2Switch1", 320, 416)
           .rect("objM2Porta1", 576, 352, 32, 96)
           .rect("objPortaLimit", 576, 248, 32, 8),
       0, "M2L7: objM2Porta1 at (576, 352) has no objPortaLimit below it", "M2L7"},
      // M2L11's first saws race along the floor: one marker, on the wrong axis, is not enough.
      {level(rows(40, true), 2)
           .object("objM2SerraMexida1", 608, 358)
           .object("objSerrasMTrigger1", 256, 320)
           .rect("objPortaLimit", 832, 320, 8, 64)
           .object("objM2SerraMexida2", 1000, 358)
           .rect("objPortaLimit", 900, 320, 8, 64)
           .rect("objPortaLimit", 1100, 320, 8, 64)
           .object("objM2Switch1", 320, 416)
           .object("objM2Switch2", 1200, 416)
           .object("objM2Switch3", 1150, 416)
           .rect("objPortaLimit", 560, 200, 96, 8),
       0, "M2L11: objM2SerraMexida1 at (608, 358) has no objPortaLimit to its left", "M2L11"},
      // World 4's devices follow their tables: M4L15 is the monkey's first room, and the
      // ring trigger does nothing in M4L5.
      {level(rows(40, true), 4), 0, "its device tables name objM4MonkeyT", "M4L15"},
      {level(rows(40, true), 4).object("objM4ArgTrigger", 300, 416), 0,
       "M4L5: holds objM4ArgTrigger, which no table of this room names", "M4L5"},
      // The first ring of M4L23 moves left: with only a marker to its right it leaves.
      {level(rows(40, true), 4)
           .object("objArgolaMex", 600, 300)
           .object("objM4ArgTrigger", 300, 416)
           .rect("objM4Limit", 800, 300, 32, 32),
       0, "M4L23: objArgolaMex at (600, 300) has no objM4Limit to its left", "M4L23"},
      // In the last level laser switch 1 has no time: it lets the moving beam loose.
      {level(rows(40, true), 2), 0, "its device tables name objM2SwitchLaser1", "M2L30"},
  };
  for (const Case& c : cases) {
    const auto problems = check(c.map, c.viewX, c.room);
    ASSERT_FALSE(problems.empty()) << c.says;
    bool found = false;
    for (const auto& p : problems) found = found || p.find(c.says) != std::string::npos;
    EXPECT_TRUE(found) << c.says << "\n got: " << problems.front();
  }
}
