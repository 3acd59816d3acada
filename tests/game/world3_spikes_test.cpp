// World 3's spike switches open their own set of spike walls on their level's axis for
// their level's time, then close them; walls stop only at the limit markers.
#include <gtest/gtest.h>

#include <set>

#include "core/globals.h"
#include "core/hero_markers.h"
#include "mechanics/water/water.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/spikes.h"
#include "mechanics/world3/stones.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace {

// Each level's rows as the level design gives them: set, axis, open time.
struct Row {
  const char* room;
  // From 1 to 3; it names a switch together with its primary and partner walls.
  int set;
  bool horizontal;
  // Frames from the press to the frame in which the walls turn back, counting only frames that
  // run.
  int time;
};
// Also read the other way round: a level and set missing here is expected to stay dead when
// pressed. M3L2 is left out because its walls open without a closing time, and it has its own
// test.
const Row kRows[] = {
    {"M3L6", 1, true, 580},    {"M3L6", 2, true, 450},    {"M3L7", 1, false, 450},
    {"M3L7", 2, false, 1400},  {"M3L8", 1, false, 1100},  {"M3L9", 1, true, 750},
    {"M3L9", 2, false, 500},   {"M3L10", 1, false, 150},  {"M3L10", 2, false, 300},
    {"M3L10", 3, false, 1000}, {"M3L11", 1, true, 100},   {"M3L12", 1, false, 800},
    {"M3L12", 2, false, 1200}, {"M3L13", 1, false, 600},  {"M3L14", 1, false, 400},
    {"M3L14", 2, false, 500},  {"M3L14", 3, true, 300},   {"M3L16", 1, true, 800},
    {"M3L17", 1, true, 600},   {"M3L17", 2, false, 250},  {"M3L18", 1, true, 600},
    {"M3L18", 2, true, 400},   {"M3L19", 1, false, 200},  {"M3L20", 1, true, 300},
    {"M3L20", 2, false, 500},  {"M3L21", 1, true, 700},   {"M3L21", 2, false, 900},
    {"M3L22", 1, true, 300},   {"M3L22", 2, true, 700},   {"M3L23", 1, false, 600},
    {"M3L24", 1, false, 1000}, {"M3L25", 1, true, 700},   {"M3L25", 2, false, 700},
    {"M3L26", 1, false, 500},  {"M3L26", 2, false, 900},  {"M3L27", 1, false, 2000},
    {"M3L27", 2, false, 1500}, {"M3L28", 1, true, 500},   {"M3L29", 3, true, 700},
    {"M3L30", 1, true, 1200},  {"M3L30", 2, false, 1200},
};

// Every switch and every wall kind, far apart in open air with no markers.
MapBuilder spikeRoom() {
  MapBuilder m = heroMap(openRows(60, 14), "objPlayerM3");
  const char* switches[] = {"objM3Switch1", "objM3Switch2", "objM3Switch3"};
  const char* primaries[] = {"objM3Picos1", "objM3Picos2", "objM3Picos3"};
  const char* partners[] = {"objM3Picos1a", "objM3Picos2a", "objM3Picos3a"};
  // Puts the switches at x 320, 416 and 512, the primaries at 800, 960 and 1120 and the partners
  // 80 px to the right of their primaries. Later tests rely on the first primary standing at 800,
  // 160.
  for (int s = 0; s < 3; ++s) {
    m.object(switches[s], 320 + 96 * s, 352);
    m.object(primaries[s], 800 + 160 * s, 160);
    m.object(partners[s], 880 + 160 * s, 160);
  }
  return m;
}

// Returns the shared base type, so one test body serves the three sets; a number other than 1 or 2
// gives the third switch.
SpikeSwitch* switchOf(Level& l, int set) {
  if (set == 1) return l.first<objM3Switch1>();
  if (set == 2) return l.first<objM3Switch2>();
  return l.first<objM3Switch3>();
}
SpikeWall* primaryOf(Level& l, int set) {
  if (set == 1) return l.first<objM3Picos1>();
  if (set == 2) return l.first<objM3Picos2>();
  return l.first<objM3Picos3>();
}
// The partner opens against its primary, at -5 where the primary goes at +5, and closes at +7
// against -7.
SpikeWall* partnerOf(Level& l, int set) {
  if (set == 1) return l.first<objM3Picos1a>();
  if (set == 2) return l.first<objM3Picos2a>();
  return l.first<objM3Picos3a>();
}

// Calls the contact handler directly. While the switch is active a further call changes nothing;
// once the time is up it counts as a new press.
void press(Level& l, int set) {
  switchOf(l, set)->touched(*l.hero());
}

// The wall's speed on the row's axis and on the other one.
double along(SpikeWall* w, bool horizontal) {
  return horizontal ? w->hspd : w->vspd;
}
double across(SpikeWall* w, bool horizontal) {
  return horizontal ? w->vspd : w->hspd;
}

}  // namespace

TEST(SpikeSwitches, EachLevelOpensItsSetOnItsAxisForItsTimeThenClosesIt) {
  for (const Row& r : kRows) {
    Level l(r.room, spikeRoom());
    press(l, r.set);  // as in the contact phase of frame 0
    SpikeWall* p = primaryOf(l, r.set);
    SpikeWall* q = partnerOf(l, r.set);
    EXPECT_EQ(along(p, r.horizontal), 5) << r.room << " set " << r.set;
    EXPECT_EQ(along(q, r.horizontal), -5) << r.room << " set " << r.set;
    EXPECT_EQ(across(p, r.horizontal), 0);
    // A pressed switch shows frame 5 whatever its set, while at rest it shows set - 1, so the
    // third switch goes from 2 to 5 and back to 2.
    EXPECT_EQ(switchOf(l, r.set)->frame(), 5);
    EXPECT_EQ(l.sounds("sndSwitchPorta"), 1);
    for (int other = 1; other <= 3; ++other) {
      if (other == r.set) continue;
      EXPECT_EQ(primaryOf(l, other)->hspd + primaryOf(l, other)->vspd, 0) << "sets move alone";
    }
    // Stops one frame short of the close. In M3L11 the walls still move at 5 after 99 frames and
    // turn to -7 on the 100th. The room has no markers because a wall that met one would lose its
    // speed and spoil this check.
    l.step(r.time - 1);
    EXPECT_EQ(along(p, r.horizontal), 5) << r.room << " set " << r.set << " still open";
    l.step(1);
    EXPECT_EQ(along(p, r.horizontal), -7) << r.room << " set " << r.set << " closes";
    EXPECT_EQ(along(q, r.horizontal), 7);
    EXPECT_EQ(across(q, r.horizontal), 0);
    EXPECT_EQ(switchOf(l, r.set)->active, 0);
    EXPECT_EQ(switchOf(l, r.set)->frame(), r.set - 1);
    EXPECT_EQ(l.sounds("sndSwitchPorta"), 1) << "the close is silent";
  }
}

TEST(SpikeSwitches, ASwitchOfALevelWithoutItsRowNeverReacts) {
  // M3L2 is added by hand: its first switch does work, though it has no row in the table.
  std::set<std::pair<std::string, int>> listed{{"M3L2", 1}};
  for (const Row& r : kRows) listed.insert({r.room, r.set});
  for (int level = 1; level <= 31; ++level) {
    // The 31st round uses a World 2 room, to show that the switches are dead outside World 3 too.
    const std::string room = level == 31 ? "M2L6" : "M3L" + std::to_string(level);
    for (int set = 1; set <= 3; ++set) {
      if (listed.count({room, set})) continue;
      Level l(room, spikeRoom());
      for (int i = 0; i < 3; ++i) {
        press(l, set);
        l.step();
      }
      EXPECT_EQ(switchOf(l, set)->active, 0) << room << " set " << set;
      EXPECT_EQ(switchOf(l, set)->frame(), set - 1);
      EXPECT_EQ(primaryOf(l, set)->hspd + primaryOf(l, set)->vspd, 0) << room << " set " << set;
      EXPECT_EQ(l.sounds("sndSwitchPorta"), 0);
    }
  }
}

TEST(SpikeSwitches, TheFirstSpikeLevelOpensItsWallsForGoodAndLeavesThePartnersStill) {
  Level l("M3L2", spikeRoom());
  press(l, 1);
  EXPECT_EQ(primaryOf(l, 1)->vspd, 5);
  EXPECT_EQ(partnerOf(l, 1)->vspd, 0) << "no partner step";
  EXPECT_EQ(switchOf(l, 1)->alarm[0], -1);
  // Longer than the longest open time in the table, 2000 frames, so a close on a late timer would
  // show. The wall keeps moving far below the room and is not removed.
  l.step(3000);
  EXPECT_EQ(switchOf(l, 1)->active, 1);
  EXPECT_EQ(switchOf(l, 1)->frame(), 5);
  EXPECT_EQ(primaryOf(l, 1)->vspd, 5);
  EXPECT_EQ(primaryOf(l, 1)->y, 160 + 5 * 3000);
}

TEST(SpikeSwitches, HeldContactDoesNothingMoreAndATouchAfterTheTimePressesAgainAtOnce) {
  Level l("M3L11", spikeRoom());  // switch 1: horizontal, 100 frames
  press(l, 1);
  l.step(40);
  press(l, 1);
  // 100 - 40 = 60: the second touch didn't start the count again, so the close still comes 100
  // frames after the first press.
  EXPECT_EQ(switchOf(l, 1)->alarm[0], 60) << "held contact leaves the count alone";
  EXPECT_EQ(l.sounds("sndSwitchPorta"), 1);
  l.step(60);
  ASSERT_EQ(primaryOf(l, 1)->hspd, -7);
  l.step(3);  // closing
  press(l, 1);
  EXPECT_EQ(primaryOf(l, 1)->hspd, 5) << "a press while closing turns the walls at once";
  EXPECT_EQ(partnerOf(l, 1)->hspd, -5);
  EXPECT_EQ(switchOf(l, 1)->alarm[0], 100) << "the full time again";
  EXPECT_EQ(l.sounds("sndSwitchPorta"), 2);
}

TEST(SpikeSwitches, TheHeroPressesASwitchByRunningOntoIt) {
  auto rows = openRows(30, 8);
  rows[6][1] = '.';
  rows[6][2] = '.';
  rows[6][3] = '@';
  Level l(
      "M3L13",
      heroMap(rows, "objPlayerM3").object("objM3Switch1", 256, 192).object("objM3Picos1", 600, 32));
  // Here the contact comes from the hero's own run and not from a direct call. The room has no
  // partner wall, so the press must also work with that half of the set absent.
  for (int i = 0; i < 60 && switchOf(l, 1)->active == 0; ++i) l.step();
  EXPECT_EQ(switchOf(l, 1)->active, 1);
  EXPECT_EQ(primaryOf(l, 1)->vspd, 5);
}

TEST(SpikeWalls, AWallPressedTowardsAMarkerItTouchesLosesItsSpeedAndStays) {
  struct Case {
    const char* room;  // switch 1's axis there
    double markerX, markerY;
    double x, y;  // where the wall ends its first frame
  };
  const Case cases[] = {
      {"M3L11", 832, 160, 800, 160},  // horizontal: the marker right beside it
      {"M3L19", 800, 192, 800, 160},  // vertical: the marker right below it
      {"M3L11", 900, 160, 805, 160},  // out of reach: a full step
  };
  for (const Case& c : cases) {
    Level l(c.room, spikeRoom().rect("objM3Limit", c.markerX, c.markerY, 32, 32));
    press(l, 1);
    l.step();
    SpikeWall* w = primaryOf(l, 1);
    EXPECT_EQ(w->x, c.x) << c.room << " " << c.markerX;
    EXPECT_EQ(w->y, c.y) << c.room << " " << c.markerX;
    // A wall still at its start, 800, 160, was stopped in its first frame and must have lost all
    // its speed; the one whose marker is 68 px away keeps its 5.
    const bool blocked = c.x == 800 && c.y == 160;
    EXPECT_EQ(w->hspd + w->vspd, blocked ? 0 : 5);
  }
}

TEST(SpikeWalls, OpenAndCloseRunUpToTheMarkersBetweenThem) {
  // A vertical wall between a marker above and one 100 px below: it opens down to the
  // lower one, then closes back up to the upper one.
  Level l("M3L19",
          spikeRoom().rect("objM3Limit", 800, 128, 32, 32).rect("objM3Limit", 800, 292, 32, 32));
  press(l, 1);  // 200 frames
  // The wall is 32 px high, so a marker at 292 stops its top at 260. The 100 px take 20 frames at
  // 5 px, and the other 10 let it come to rest.
  l.step(30);
  SpikeWall* w = primaryOf(l, 1);
  EXPECT_EQ(w->y, 260) << "stops flush against the lower marker";
  EXPECT_EQ(w->vspd, 0);
  // The 200 open frames are now over. The close gives the resting wall a new speed of -7, and 100
  // px at that speed take 15 frames, so the 20 below are enough.
  l.step(170);
  EXPECT_EQ(w->vspd, -7);
  l.step(20);
  EXPECT_EQ(w->y, 160);
  EXPECT_EQ(w->vspd, 0);
}

TEST(SpikeWalls, AFreezeHoldsTheWallsAndLengthensTheOpenTime) {
  Level l("M3L11", spikeRoom());  // 100 frames
  press(l, 1);
  l.step(30);
  SpikeWall* w = primaryOf(l, 1);
  const double x = w->x;
  G().pause = 1;
  l.step(50);
  EXPECT_EQ(w->x, x) << "frozen walls stand";
  EXPECT_EQ(w->hspdtemp(), 5);
  // A speed written while frozen is overwritten by the saved one when play resumes.
  w->hspd = 99;
  G().pause = 0;
  l.step(1);
  EXPECT_EQ(w->hspd, 5);
  // The wall moves in the thaw frame itself, and that frame counts towards the open time: 30 + 1 +
  // 68 = 99 running frames leave it open and one more closes it.
  EXPECT_EQ(w->x, x + 5);
  l.step(68);
  EXPECT_EQ(w->hspd, 5);
  l.step(1);  // 100 running frames after the press
  EXPECT_EQ(w->hspd, -7);
}

TEST(SpikeSwitches, SomePressesAlsoDropTheBlockStartTheStoneOrDrainTheWater) {
  // The two drains differ in what sinks: DrainPool moves objWater and DrainTank moves
  // objWaterM2L27, while both move the mask and remove the waterfall and foam.
  enum Extra { None, Drop, Roll, DrainPool, DrainTank };
  struct Case {
    const char* room;
    int set;
    Extra extra;
  };
  const Case cases[] = {{"M3L6", 2, Drop},  {"M3L6", 1, None},       {"M3L23", 1, Drop},
                        {"M3L12", 2, Roll}, {"M3L12", 1, None},      {"M3L25", 2, DrainPool},
                        {"M3L25", 1, None}, {"M3L27", 2, DrainTank}, {"M3L7", 2, None}};
  for (const Case& c : cases) {
    // The room holds the targets of every extra at once, so a press that set off the wrong one
    // would show as well as a press that set off none.
    MapBuilder m = spikeRoom();
    m.object("objM3Block", 1400, 32).object("objM3PedraG2", 1500, 300);
    m.object("objWaterFall", 1300, 200).object("objFoam", 1300, 300);
    m.object("objWater", 1200, 320).object("objWaterM2L27", 1200, 330);
    m.rect("objWaterMask", 1200, 320, 64, 64);
    Level l(c.room, m);
    press(l, c.set);
    EXPECT_EQ(l.first<objM3Block>()->fall, c.extra == Drop ? 1 : 0) << c.room << " " << c.set;
    EXPECT_EQ(l.first<objM3PedraG2>()->hspd, c.extra == Roll ? 5.5 : 0) << c.room << " " << c.set;
    const bool drained = c.extra == DrainPool || c.extra == DrainTank;
    EXPECT_EQ(l.count<objWaterFall>() + l.count<objFoam>(), drained ? 0 : 2) << c.room;
    EXPECT_EQ(l.first<objWaterMask>()->vspeed, drained ? 7 : 0) << c.room;
    EXPECT_EQ(l.first<objWater>()->vspeed, c.extra == DrainPool ? 7 : 0) << c.room;
    EXPECT_EQ(l.first<objWaterM2L27>()->vspeed, c.extra == DrainTank ? 7 : 0) << c.room;
  }
}

TEST(SpikeSwitches, EveryNewPressRepeatsItsExtra) {
  Level l("M3L12", spikeRoom().object("objM3PedraG2", 1500, 300));
  press(l, 2);  // 1200 frames
  l.step(1200);
  // Meanwhile the stone turned at a wall and rolls left.
  l.first<objM3PedraG2>()->hspd = -5.5;
  // The speed was turned to -5.5 first, because a stone still rolling at 5.5 would pass the check
  // below even if this press did nothing.
  press(l, 2);
  EXPECT_EQ(l.first<objM3PedraG2>()->hspd, 5.5);
}

TEST(SpikeSwitches, ASecondDrainFindsNothingLeftToRemoveAndSinksAtTheSameSpeed) {
  MapBuilder m = spikeRoom();
  m.object("objWaterFall", 1300, 200).object("objFoam", 1300, 300).object("objWater", 1200, 320);
  m.rect("objWaterMask", 1200, 320, 64, 64);
  Level l("M3L25", m);
  press(l, 2);  // 700 frames
  l.step(700);
  ASSERT_EQ(switchOf(l, 2)->active, 0);
  press(l, 2);
  EXPECT_EQ(switchOf(l, 2)->active, 1);
  EXPECT_EQ(l.count<objWaterFall>() + l.count<objFoam>(), 0);
  // The second press sets the speed to 7 and doesn't add to it, which would give 14. With the
  // waterfall and foam already gone, it must also cope with nothing to remove.
  EXPECT_EQ(l.first<objWater>()->vspeed, 7);
  EXPECT_EQ(l.first<objWater>()->y, 320 + 7 * 700);
}
