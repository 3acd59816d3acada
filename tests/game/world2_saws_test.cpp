// World 2's saws: static saws spin, moving saws wait for their triggers and bounce between
// markers on their room's axis, path saws ride their room's paths.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/markers.h"
#include "mechanics/world2/saws.h"
#include "tests/game/world2_fixture.h"

using namespace world2_test;
using namespace tarnel;

namespace {

// How far the image turned in the last frame, counter-clockwise positive, in (-180, 180].
double turned(double before, double after) {
  double d = std::fmod(after - before, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

// One saw of each group in open space, both triggers on the floor far from the hero.
struct SawRoom : Factory {
  explicit SawRoom(const std::string& room, MapBuilder m = factory())
      : Factory(room, m.object("objM2SerraMexida1", 300, 150)
                          .object("objM2SerraMexida2", 600, 150)
                          .rect("objSerrasMTrigger1", 64, kFloorTop - 32, 32, 32)
                          .rect("objSerrasMTrigger2", 128, kFloorTop - 32, 32, 32)) {}
  objM2SerraMexida1* saw1() { return first<objM2SerraMexida1>(); }
  objM2SerraMexida2* saw2() { return first<objM2SerraMexida2>(); }
  // The hero runs over a trigger: it stands on it for one frame, then steps away.
  void runOver(double triggerX) {
    heroTo(triggerX + 16, kHeroOnFloor);
    step();
    heroTo(1200, kHeroOnFloor);
  }
};

// The start rows, as the level design gives them: trigger, axis ('h' or 'v'), speed;
// trigger 0 for a group that no trigger starts in that room, which is also a room where
// that group neither moves nor spins.
struct GroupStart {
  int trigger;
  char axis;
  double speed;
  bool eitherWay = false;  // each saw picks +speed or -speed
};
struct RoomStarts {
  const char* room;
  GroupStart g1, g2;
};
const RoomStarts kStarts[] = {
    {"M2L11", {1, 'h', 7}, {1, 'h', 5}},
    {"M2L12", {1, 'h', 4}, {1, 'v', 5}},
    {"M2L13", {1, 'h', 4}, {0, 'h', 0}},
    {"M2L15", {1, 'h', 7}, {0, 'h', 0}},
    {"M2L17", {2, 'h', 2}, {1, 'h', 5}},
    {"M2L18", {2, 'h', 5}, {1, 'h', 5}},
    {"M2L19", {1, 'h', 7, true}, {1, 'h', 10, true}},
    {"M2L20", {0, 'h', 0}, {1, 'v', 5}},
    {"M2L21", {1, 'h', 6}, {1, 'v', 4}},
    {"M2L22", {1, 'h', 6}, {1, 'h', -3}},
    {"M2L23", {1, 'h', 4}, {0, 'h', 0}},
    {"M2L25", {1, 'h', 7, true}, {1, 'v', 5}},
    {"M2L27", {1, 'v', 6}, {2, 'v', 5}},
    {"M2L28", {1, 'h', 4}, {2, 'v', 7}},
    {"M2L29", {1, 'h', 6}, {2, 'v', 5}},
    {"M2L30", {1, 'v', 5}, {2, 'v', 4}},
};

// Checks how a saw moved in the last frame against its group's row after `triggers` of
// the two triggers have fired.
void expectMove(const M2MovingSaw& saw, double x0, double y0, const GroupStart& g, int triggers,
                const char* room) {
  const bool started = g.trigger != 0 && g.trigger <= triggers;
  const double dx = saw.x - x0, dy = saw.y - y0;
  const double moved = g.axis == 'h' ? dx : dy;
  const double across = g.axis == 'h' ? dy : dx;
  EXPECT_EQ(across, 0) << room << " group " << saw.group();
  if (!started) {
    EXPECT_EQ(moved, 0) << room << " group " << saw.group() << " after " << triggers;
  } else if (g.eitherWay) {
    EXPECT_EQ(std::fabs(moved), std::fabs(g.speed)) << room << " group " << saw.group();
  } else {
    EXPECT_EQ(moved, g.speed) << room << " group " << saw.group() << " after " << triggers;
  }
}

}  // namespace

TEST(MovingSaws, EachRoomStartsItsGroupsByTheirTriggerOnTheirAxis) {
  for (const RoomStarts& c : kStarts) {
    SawRoom r(c.room);
    M2MovingSaw* saws[] = {r.saw1(), r.saw2()};
    const GroupStart* rows[] = {&c.g1, &c.g2};
    // Waiting: spinning clockwise at 40 degrees a frame, going nowhere.
    double angle[2] = {saws[0]->imageAngle, saws[1]->imageAngle};
    r.step();
    for (int g = 0; g < 2; ++g) {
      const double spin = rows[g]->trigger ? -40 : 0;
      EXPECT_DOUBLE_EQ(turned(angle[g], saws[g]->imageAngle), spin) << c.room << " group " << g + 1;
      EXPECT_EQ(saws[g]->x, saws[g]->xstart) << c.room;
    }
    // In M2L29 trigger 2 waits for the magnet field; the dual switch brings it in.
    r.h.room().activate<objSerrasMTrigger2>();
    for (int triggers = 1; triggers <= 2; ++triggers) {
      r.runOver(triggers == 1 ? 64 : 128);
      double x0[2], y0[2];
      for (int g = 0; g < 2; ++g) {
        x0[g] = saws[g]->x;
        y0[g] = saws[g]->y;
        angle[g] = saws[g]->imageAngle;
      }
      r.step();
      for (int g = 0; g < 2; ++g) {
        expectMove(*saws[g], x0[g], y0[g], *rows[g], triggers, c.room);
        // Trigger 1 makes every moving saw spin fast, whether or not it starts it.
        EXPECT_EQ(saws[g]->rot, 130) << c.room;
        const double spin = rows[g]->trigger ? -130 : 0;
        EXPECT_DOUBLE_EQ(turned(angle[g], saws[g]->imageAngle), spin)
            << c.room << " group " << g + 1;
      }
    }
    EXPECT_EQ(r.count<objSerrasMTrigger1>(), 0) << "each trigger acts once";
    EXPECT_EQ(r.count<objSerrasMTrigger2>(), 0) << c.room;
  }
}

TEST(MovingSaws, TriggerTwoAloneLeavesTheSlowSpin) {
  SawRoom r("M2L27");  // trigger 2 starts group 2 here
  r.runOver(128);
  const double a = r.saw2()->imageAngle;
  const double y = r.saw2()->y;
  r.step();
  EXPECT_EQ(r.saw2()->y - y, 5);
  EXPECT_DOUBLE_EQ(turned(a, r.saw2()->imageAngle), -40);
  EXPECT_EQ(r.saw2()->rot, 40);
}

TEST(MovingSaws, OutsideTheirRoomsTheyNeitherMoveNorSpinWhateverTheirSpeed) {
  SawRoom r("M2L5");
  r.runOver(64);
  r.saw1()->hspd = 7;
  r.saw2()->vspd = 7;
  const double a = r.saw1()->imageAngle;
  r.step(5);
  EXPECT_EQ(r.saw1()->x, r.saw1()->xstart);
  EXPECT_EQ(r.saw2()->y, r.saw2()->ystart);
  EXPECT_EQ(r.saw1()->imageAngle, a);
  EXPECT_EQ(r.saw1()->rot, 130) << "trigger 1 still sets the spin";
}

TEST(MovingSaws, AStepThatMeetsTheMarkerTurnsTheSawAndTheRestOfTheFrameGoesBack) {
  // Group 1 in M2L11 runs right at 7. The saw's box ends at 326: a marker from 329 is met
  // by the fourth step.
  SawRoom r("M2L11", factory().rect("objPortaLimit", 329, 0, 32, 352));
  r.runOver(64);
  r.step();
  EXPECT_EQ(r.saw1()->x, 300);
  EXPECT_EQ(r.saw1()->hspd, -7);
  r.step();
  EXPECT_EQ(r.saw1()->x, 293);
}

TEST(MovingSaws, WhereEitherWayIsAllowedEachSawPicksItsOwnDirection) {
  MapBuilder m = factory();
  for (int i = 0; i < 12; ++i) m.object("objM2SerraMexida1", 100 + i * 80, 100);
  for (int i = 0; i < 12; ++i) m.object("objM2SerraMexida2", 100 + i * 80, 250);
  m.rect("objSerrasMTrigger1", 64, kFloorTop - 32, 32, 32);
  Factory r("M2L19", m);
  r.heroTo(80, kHeroOnFloor);
  r.step();
  int right[2] = {0, 0}, left[2] = {0, 0};
  r.h.room().each<M2MovingSaw>([&](M2MovingSaw& s) {
    const double size = s.group() == 1 ? 7 : 10;
    EXPECT_EQ(std::fabs(s.hspd), size);
    (s.hspd > 0 ? right : left)[s.group() - 1]++;
  });
  for (int g = 0; g < 2; ++g) {
    EXPECT_GT(right[g], 0) << "group " << g + 1;
    EXPECT_GT(left[g], 0) << "group " << g + 1;
  }
}

TEST(MovingSaws, InTheLateFieldRoomTriggerTwoWaitsOutOfPlay) {
  SawRoom r("M2L29");
  r.heroTo(128 + 16, kHeroOnFloor);
  r.step(10);
  EXPECT_EQ(r.saw2()->vspd, 0);
  EXPECT_EQ(r.saw2()->y, r.saw2()->ystart);
  EXPECT_EQ(r.h.room().count<objSerrasMTrigger2>(), 0) << "out of play";
  // Brought back (as the dual magnet switch does), it works at once.
  r.h.room().activate<objSerrasMTrigger2>();
  r.step();
  EXPECT_EQ(r.saw2()->vspd, 5);
}

TEST(Saws, AFrozenLevelStopsTheMovingSawsOnlyAndAThawGivesBackTheirSpeed) {
  SawRoom r("M2L11", factory()
                         .object("objSerra", 800, 100)
                         .object("objM2L13SM1", 900, 100)
                         .path("pathM2L13Serra1", {{0, 0}, {400, 0}}));
  r.runOver(64);
  G().pause = 1;
  auto* still = r.first<objSerra>();
  auto* rider = r.first<objM2L13SM1>();
  const double a[3] = {still->imageAngle, rider->imageAngle, r.saw1()->imageAngle};
  const double x[2] = {rider->x, r.saw1()->x};
  r.step();
  EXPECT_DOUBLE_EQ(turned(a[0], still->imageAngle), -130);
  EXPECT_DOUBLE_EQ(turned(a[1], rider->imageAngle), 60);
  EXPECT_EQ(r.saw1()->imageAngle, a[2]);
  EXPECT_EQ(rider->x, x[0]);
  EXPECT_EQ(r.saw1()->x, x[1]);
  // A speed written while frozen gives way to the saved one.
  r.saw1()->hspd = 2;
  r.step(20);
  EXPECT_EQ(r.saw1()->x, x[1]);
  EXPECT_EQ(rider->x, x[0]);
  G().pause = 0;
  r.step();
  EXPECT_EQ(r.saw1()->x, x[1] + 7);
  EXPECT_EQ(rider->x, x[0] + 4);
}

TEST(PathSaws, EachRidesItsRoomsPathFromWhereItStandsAtItsSpeedAndEnd) {
  struct Row {
    const char* object;
    const char* room;
    const char* path;
    double speed;
    bool backAndForth;  // otherwise round again from the start
  };
  const Row rows[] = {
      {"objM2L13SM1", "M2L13", "pathM2L13Serra1", 4, true},
      {"objM2L13SM2", "M2L13", "pathM2L13Serra2", 5, true},
      {"objM2L14SM1", "M2L14", "pathM2L14SM1", 4, true},
      {"objM2L14SM2", "M2L14", "pathM2L14SM2", 5.5, false},
      {"objM2L14SM3", "M2L14", "pathM2L14SM3", 5.5, false},
      {"objM2L15SM1", "M2L15", "pathM2L15SM1", 4, true},
      {"objM2L15SM2", "M2L15", "pathM2L15SM2", 4, false},
      {"objM2L18SM1", "M2L18", "pathM2L18SM1", 8, true},
      {"objM2L18SM3", "M2L18", "pathM2L18SM1", 11, true},
      {"objM2L18SM2", "M2L18", "pathM2L18SM2", 8, true},
      {"objM2L18SM4", "M2L18", "pathM2L18SM2", 13, true},
      {"objM2L19SM", "M2L19", "pathM2L19SM", 6, false},
  };
  for (const Row& row : rows) {
    // The path is drawn 100 long, to the right, away from the saw at (300, 200).
    MapBuilder m = factory();
    m.path(row.path, {{50, 50}, {150, 50}});
    m.object(row.object, 300, 200);
    Factory r(row.room, m);
    auto* saw = dynamic_cast<M2PathSaw*>(r.h.room().first(*engine::Kind::byName(row.object)));
    ASSERT_NE(saw, nullptr) << row.object;
    r.step();
    EXPECT_DOUBLE_EQ(saw->x, 300 + row.speed) << row.object;
    EXPECT_DOUBLE_EQ(saw->y, 200) << row.object;
    // Past the end: back by the overshoot, or round again from the start.
    const int k = static_cast<int>(100 / row.speed) + 1;
    r.step(k - 1);
    const double over = k * row.speed - 100;
    EXPECT_NEAR(saw->x, row.backAndForth ? 400 - over : 300 + over, 1e-9) << row.object;
  }
}

TEST(PathSaws, ARoomWithoutTheSawsPathIsABrokenMap) {
  Harness h;
  h.addRoom("M2L19", factory().object("objM2L19SM", 300, 200));
  try {
    h.start("M2L19");
    FAIL() << "a path saw without its path must not load";
  } catch (const engine::LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("objM2L19SM"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("pathM2L19SM"), std::string::npos) << e.what();
  }
}
