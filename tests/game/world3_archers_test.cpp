// World 3's archers: when each level's archers start, how often they shoot, which arrow
// they loose at which speed; the start, stop and leap triggers; the freeze.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "mechanics/world3/archers.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace {

// Runs small rooms frame by frame to check archers, their arrows and the leapers that turn into
// archers. A test builds a map, opens it under a level name, calls a trigger's contact handler
// through touch, steps the room, then compares positions, speeds and shot sounds. The level name
// picks the behaviour, so one map acts differently under another name. The freeze is the shared
// G().pause flag, which some tests write directly.
constexpr int kW = 40, kH = 12;
// Standing on the floor, in reach of the penned hero's ears (well under 400 px away).
constexpr double kArcherY = (kH - 1) * 32 - 24;

// Puts all five kinds of trigger at one high spot far from the hero, so a test sets off the one it
// needs through touch while the others stay idle. Tests chain their own archers onto the returned
// builder.
MapBuilder archerRoom(const std::string& heroKind = "objPlayerM3") {
  MapBuilder m = heroMap(openRows(kW, kH), heroKind);
  for (const char* t :
       {"objM3Trigger", "objM3Trigger2", "objArcherTR", "objArcherTR2", "objM3ArcherTrigger"})
    m.object(t, 1100, 64);
  return m;
}

// Hands the contact straight to the first T, whatever its distance from the hero. The room must
// still hold a T, so a trigger that has gone can't be touched again.
template <class T>
void touch(Level& l) {
  l.first<T>()->touched(*l.hero());
}

// Counts shot sounds, not arrows, so it sees a shot only when the hero is less than 400 px away; a
// farther archer would read as silent.
int shots(const Level& l) {
  return l.sounds("sndSeta");
}

// The newest arrow of the room.
Arrow* newestArrow(Level& l) {
  Arrow* newest = nullptr;
  l.room().each<Arrow>([&](Arrow& a) {
    // Ids grow as instances are made, so the highest id marks the latest arrow. An empty room
    // leaves the result null.
    if (!newest || a.id() > newest->id()) newest = &a;
  });
  return newest;
}

}  // namespace

// Each timing is held from both sides: no new shot one frame early, one on the due frame. In M3L7
// nothing comes in 9 frames; the 10th brings an arrow at 400 - 7 = 393, facing left; the count is
// still 1 after 19 frames and 2 after 20.
TEST(Archers, EachLevelsArchersStartShootAndRepeatAsTheLevelGives) {
  struct Case {
    const char* room;
    int family;  // 1: objM3Archer, 2: objM3Archer2
    bool byTrigger;
    int firstShot;  // frames after creation, or after the start trigger
    int period;
    bool leftArrow;  // objSetaLeft rather than objM3SetaDir
    double speed;
    bool mirrored;
  };
  const Case cases[] = {
      {"M3L6", 1, false, 1, 20, false, 7, false},    {"M3L7", 1, false, 10, 10, false, -7, false},
      {"M3L8", 1, false, 1, 50, false, -12, true},   {"M3L9", 1, true, 1, 80, false, 7, false},
      {"M3L9", 2, true, 1, 50, false, 7, false},     {"M3L10", 1, false, 10, 80, false, -12, true},
      {"M3L13", 1, true, 1, 50, false, 12, false},   {"M3L13", 2, true, 30, 60, true, -12, false},
      {"M3L15", 1, true, 1, 50, false, 12, false},   {"M3L18", 1, true, 30, 80, false, 12, false},
      {"M3L18", 2, false, 1, 50, true, -12, true},   {"M3L21", 1, true, 1, 50, false, 12, false},
      {"M3L23", 1, true, 30, 10, false, 12, false},  {"M3L25", 1, true, 1, 80, false, 12, false},
      {"M3L26", 1, false, 20, 50, false, 12, false},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.room) + " family " + std::to_string(c.family);
    Level l(c.room,
            archerRoom().object(c.family == 1 ? "objM3Archer" : "objM3Archer2", 400, kArcherY));
    Archer* a = l.first<Archer>();
    EXPECT_EQ(a->imageXscale, c.mirrored ? -1 : 1) << label;
    if (c.byTrigger) {
      // 40 frames outlast the longest first delay in the table, 30, so an archer that started
      // without its trigger would have shot by now.
      l.step(40);
      EXPECT_EQ(shots(l), 0) << label << " waits for its trigger";
      if (c.family == 1)
        touch<objM3Trigger>(l);
      else
        touch<objM3Trigger2>(l);
    }
    l.step(c.firstShot - 1);
    EXPECT_EQ(shots(l), 0) << label;
    l.step(1);
    ASSERT_EQ(shots(l), 1) << label;
    Arrow* arrow = newestArrow(l);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->kind().name(), c.leftArrow ? "objSetaLeft" : "objM3SetaDir") << label;
    EXPECT_EQ(arrow->hspeed, c.speed) << label;
    EXPECT_EQ(arrow->x, 400 + c.speed) << label << ": made at the archer, moved once";
    EXPECT_EQ(arrow->imageXscale, c.speed > 0 ? 1 : -1) << label << " faces its flight";
    l.step(c.period - 1);
    EXPECT_EQ(shots(l), 1) << label;
    l.step(1);
    EXPECT_EQ(shots(l), 2) << label << " every " << c.period;
  }
}

TEST(Archers, OutsideTheirLevelsArchersWaitAndArrowsStandStill) {
  for (const char* room : {"M3L1", "M3L12", "M3L30", "M2L9"}) {
    Level l(
        room,
        archerRoom().object("objM3Archer", 400, kArcherY).object("objM3Archer2", 600, kArcherY));
    touch<objM3Trigger>(l);
    touch<objM3Trigger2>(l);
    l.step(300);
    EXPECT_EQ(shots(l), 0) << room;
    EXPECT_EQ(l.count<objM3Trigger>() + l.count<objM3Trigger2>(), 0)
        << room << ": the triggers go all the same";
  }
  // An arrow of a level without a speed for it stays where it is made.
  for (const char* room : {"M3L12", "M3L9"}) {
    Level l(room, archerRoom());
    // M3L9 does have archers, but both its families loose objM3SetaDir, so an objSetaLeft placed
    // there by hand finds no speed, just as in M3L12.
    auto* left = l.room().create<objSetaLeft>(500, 200);
    l.step(5);
    EXPECT_EQ(left->x, 500) << room;
  }
}

TEST(Archers, AnArcherThatShootsAtOnceLoosesOneArrowBeforeTheStartFreezeHoldsBoth) {
  Level l("M3L6", archerRoom().object("objM3Archer", 400, kArcherY), false);
  ASSERT_EQ(G().pause, 1) << "a level starts frozen";
  l.step(50);
  EXPECT_EQ(shots(l), 1) << "its timer fired before its own freeze stopped it";
  Arrow* arrow = newestArrow(l);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->x, 400) << "held by its own freeze";
  EXPECT_EQ(arrow->hspeed, 0);
  EXPECT_EQ(arrow->hspd(), 7);
  EXPECT_EQ(l.first<Archer>()->alarmtemp(), 20);
  // The arrow moves in the thaw frame itself, from 400 to 407, but the archer's timer lags by one:
  // that frame restores the saved 20 and twenty more run it out. So 1 + 19 frames bring no shot
  // and the 21st does.
  G().pause = 0;
  l.step();
  EXPECT_EQ(arrow->x, 407);
  l.step(19);
  EXPECT_EQ(shots(l), 1);
  l.step(1);
  EXPECT_EQ(shots(l), 2) << "its period counts on from the thaw";
}

TEST(Archers, TheShotSoundCarriesUnder400PixelsAndTheArrowComesAllTheSame) {
  // The world-1 hero stands still in its pen: its box is x 38..58, the archer's box starts
  // 9 px left of its origin.
  for (double gap : {399.0, 400.0}) {
    // A gap of 399 puts the origin at 466 and the box's left edge at 457, which is 399 px from the
    // hero's right edge at 58. One pixel more makes exactly 400, already out of hearing.
    Level l("M3L6", archerRoom("objPlayerM1").object("objM3Archer", 58 + gap + 9, kArcherY));
    l.hero()->hspd = 0;
    l.step(1);
    EXPECT_EQ(shots(l), gap < 400 ? 1 : 0) << gap;
    EXPECT_EQ(l.count<Arrow>(), 1) << gap;
  }
}

TEST(Arrows, AFrozenArrowKeepsItsFacingAndFliesOnAtItsSpeed) {
  Level l("M3L7", archerRoom().object("objM3Archer", 900, kArcherY));
  l.step(10);  // the first shot, flying left at 7
  Arrow* arrow = newestArrow(l);
  ASSERT_NE(arrow, nullptr);
  const double x = arrow->x;
  G().pause = 1;
  l.step(30);
  EXPECT_EQ(arrow->x, x);
  EXPECT_EQ(arrow->imageXscale, -1);
  EXPECT_EQ(arrow->hspd(), -7);
  G().pause = 0;
  l.step();
  EXPECT_EQ(arrow->x, x - 7);
  EXPECT_EQ(arrow->hspeed, -7);
}

TEST(Arrows, BreakOnWallsAndBlocksAndWhenTheyLeaveTheRoom) {
  for (char tile : {'#', 'W', 'D', '.'}) {
    auto rows = openRows(kW, kH);
    rows[5].back() = '.';  // an opening in the right wall for the arrow to fly out of
    if (tile != '.') rows[5][20] = tile;
    Level l("M3L13", heroMap(rows, "objPlayerM3"));
    // Held by id because the arrow is destroyed during the loop; find then gives null, where a
    // kept pointer could no longer be read.
    const uint64_t id = l.room().create<objM3SetaDir>(400, 5 * 32 + 16)->id();  // +12 a frame
    int frames = 0;
    while (l.room().find(id) && frames < 200) {
      l.step();
      ++frames;
    }
    // Its box (x 386..414) first meets the tile at x 640 in its 19th frame; the open edge
    // (x 1280) it leaves wholly in its 75th.
    EXPECT_EQ(frames, tile == '.' ? 75 : 19) << tile;
  }
}

TEST(Arrows, AnArrowThatMeetsTheHeroKillsItAndBreaks) {
  auto rows = openRows(kW, kH);
  rows[kH - 2][20] = '@';
  Level l("M3L13", heroMap(rows, "objPlayerM3"));
  objPlayer* runner = nullptr;
  l.room().each<objPlayer>([&](objPlayer& p) {
    if (p.x > 600) runner = &p;
  });
  ASSERT_NE(runner, nullptr);
  const uint64_t id = l.room().create<objM3SetaDir>(400, runner->y)->id();
  for (int i = 0; i < 100 && runner->dead == 0; ++i) l.step();
  EXPECT_EQ(runner->dead, 1);
  // The loop ends in the frame the hero dies and no step follows, so the arrow must have gone in
  // that same frame.
  EXPECT_EQ(l.room().find(id), nullptr);
}

TEST(ArcherTriggers, AStartTriggerOutsideItsLevelsGoesAndChangesNothing) {
  Level l("M3L6",
          archerRoom().object("objM3Archer", 400, kArcherY).object("objM3Archer2", 600, kArcherY));
  l.step(5);
  // Read while the M3L6 archer is already shooting and compared again before the next step. A step
  // would lower the count, so a difference could come from the touches alone.
  const int a1 = l.first<objM3Archer>()->alarm[0];
  touch<objM3Trigger>(l);
  touch<objM3Trigger2>(l);
  EXPECT_EQ(l.first<objM3Archer>()->alarm[0], a1);
  EXPECT_EQ(l.first<objM3Archer2>()->alarm[0], -1);
  l.step();
  EXPECT_EQ(l.count<objM3Trigger>() + l.count<objM3Trigger2>(), 0);
}

TEST(ArcherTriggers, EachFamilyFollowsItsOwnTriggersAllAtOnce) {
  MapBuilder m = archerRoom();
  m.object("objM3Archer", 250, kArcherY)
      .object("objM3Archer", 350, kArcherY)
      .object("objM3Archer2", 420, kArcherY);
  Level l("M3L13", m);
  // A stop trigger before the start: both archers of its family turn passive.
  touch<objArcherTR>(l);
  EXPECT_EQ(l.count<objArcherTR>(), 0);
  l.room().each<objM3Archer>([](objM3Archer& a) {
    EXPECT_EQ(a.sprite()->name, "sprtM3ArcherP");
    EXPECT_EQ(a.frame(), 0);
    EXPECT_EQ(a.alarm[0], -1);
  });
  EXPECT_EQ(l.first<objM3Archer2>()->sprite()->name, "sprtM3Archer2");
  l.step();
  // A start trigger afterwards sets both shooting, with the passive look.
  touch<objM3Trigger>(l);
  l.step();
  EXPECT_EQ(shots(l), 2);
  EXPECT_EQ(l.first<objM3Archer>()->sprite()->name, "sprtM3ArcherP");
  EXPECT_EQ(l.first<objM3Archer2>()->alarm[0], -1) << "the other family waits";
  // A stop trigger of the second family stops only that one.
  touch<objM3Trigger2>(l);
  // Stopped before a frame passes, so the pending first shot, due 30 frames after the start, is
  // dropped. Had this family gone on, its shots at 30 and 90 would add two to the total below.
  touch<objArcherTR2>(l);
  l.step(100);
  EXPECT_EQ(l.first<objM3Archer2>()->alarm[0], -1);
  EXPECT_EQ(shots(l), 2 + 2 * 2) << "the first family shoots on every 50";
}

TEST(ArcherTriggers, AStopTriggerSilencesShootingArchersForGood) {
  Level l("M3L6", archerRoom().object("objM3Archer", 400, kArcherY));
  l.step(45);
  EXPECT_EQ(shots(l), 3);  // frames 1, 21, 41
  touch<objArcherTR>(l);
  l.step(200);
  EXPECT_EQ(shots(l), 3);
}

TEST(Leaper, LeapsAlongItsLevelsPathAndBecomesItsLevelsArcher) {
  struct Case {
    const char* room;
    bool right;
    const char* becomes;
    int firstShot;
    bool mirrored;
  };
  const Case cases[] = {{"M3L6", true, "objM3Archer", 1, false},
                        {"M3L8", false, "objM3Archer", 1, true},
                        {"M3L10", false, "objM3Archer", 10, true},
                        {"M3L18", false, "objM3Archer2", 1, true},
                        {"M3L26", true, "objM3Archer", 20, false}};
  for (const Case& c : cases) {
    MapBuilder m = archerRoom();
    // Both paths, drawn anywhere: the leap starts where the leaper stands. Each is
    // 2 x 50 = 100 px long.
    m.path("pathIndioJumpRight", {{0, 0}, {30, -40}, {60, 0}});
    m.path("pathIndioJumpLeft", {{0, 0}, {-30, -40}, {-60, 0}});
    m.object("objIndioJump", 300, kArcherY);
    Level l(c.room, m);
    auto* leaper = l.first<objIndioJump>();
    EXPECT_EQ(leaper->imageXscale, c.mirrored ? -1 : 1) << c.room;
    l.step(10);
    EXPECT_EQ(leaper->x, 300) << "standing until the trigger";
    touch<objM3ArcherTrigger>(l);
    EXPECT_EQ(l.sounds("sndIndio"), 1);
    EXPECT_EQ(l.count<objM3ArcherTrigger>(), 0);
    l.step();
    // 7 px of path a frame: the 100 px take 15 frames; it turns in the frame after.
    l.step(14);
    // After 15 frames the 7 px steps add up to 105, more than the 100 px path, so the leaper
    // stands at the path's end but is still a leaper for this one frame.
    EXPECT_EQ(l.count<objIndioJump>(), 1) << c.room;
    EXPECT_EQ(leaper->x, c.right ? 360 : 240) << c.room;
    l.step();
    EXPECT_EQ(l.count<objIndioJump>(), 0) << c.room;
    Archer* a = l.first<Archer>();
    ASSERT_NE(a, nullptr) << c.room;
    EXPECT_EQ(a->kind().name(), c.becomes) << c.room;
    EXPECT_EQ(a->x, c.right ? 360 : 240);
    EXPECT_EQ(a->y, kArcherY);
    // The delay counts from the change, not from the start of the level: in M3L26 the new archer
    // is quiet for 19 frames and shoots on the 20th.
    l.step(c.firstShot - 1);
    EXPECT_EQ(shots(l), 0) << c.room;
    l.step();
    EXPECT_EQ(shots(l), 1) << c.room << " shoots by its own creation";
  }
}

TEST(Leaper, OutsideItsLevelsTheLeapTriggerStaysAndDoesNothing) {
  MapBuilder m = archerRoom();
  m.path("pathIndioJumpRight", {{0, 0}, {30, -40}, {60, 0}}).object("objIndioJump", 600, kArcherY);
  Level l("M3L7", m);
  touch<objM3ArcherTrigger>(l);
  l.step(30);
  EXPECT_EQ(l.count<objM3ArcherTrigger>(), 1);
  EXPECT_EQ(l.first<objIndioJump>()->x, 600);
  EXPECT_EQ(l.sounds("sndIndio"), 0);
}

TEST(Leaper, FrozenMidLeapItResumesAtTheSameSpeedAndPlace) {
  MapBuilder m = archerRoom();
  m.path("pathIndioJumpRight", {{0, 0}, {30, -40}, {60, 0}}).object("objIndioJump", 600, kArcherY);
  Level l("M3L6", m);
  touch<objM3ArcherTrigger>(l);
  l.step(5);
  auto* leaper = l.first<objIndioJump>();
  const double x = leaper->x, y = leaper->y, at = leaper->pathPosition;
  G().pause = 1;
  l.step(40);
  EXPECT_EQ(leaper->x, x);
  EXPECT_EQ(leaper->y, y);
  EXPECT_EQ(leaper->pathspeedtemp(), 7);
  EXPECT_EQ(leaper->imageSpeed, 0);
  G().pause = 0;
  l.step();
  // 7 px of a 100 px path is 0.07 of pathPosition, and the thaw frame already makes that step.
  EXPECT_DOUBLE_EQ(leaper->pathPosition, at + 0.07);
  EXPECT_EQ(leaper->imageSpeed, 1);
}
