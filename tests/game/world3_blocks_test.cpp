// World 3's one-shot switches (block, floor and drain switches), the falling block, the
// floating blocks that sink with drained water, and the pebble spawner of level 10.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "mechanics/water/water.h"
#include "mechanics/world3/archers.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/debris.h"
#include "mechanics/world3/floors.h"
#include "mechanics/world3/stones.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace {

// Presses World 3's one-shot switches and follows what they set off, frame by frame. This room
// carries the three kinds side by side: objM3SwitchB1 releases falling blocks, objM3SwitchB11
// turns fake floors solid and objM3SwitchB2 drains water and sinks floating blocks. Whether a
// press does anything depends on the level name the map is opened under, and in M3L10 the
// untouched room drops pebbles by itself. Tests add the blocks, floors or water they need, then
// read frames, speeds and positions between steps.
MapBuilder blockRoom() {
  MapBuilder m = heroMap(openRows(60, 14), "objPlayerM3");
  m.object("objM3SwitchB1", 320, 352)
      .object("objM3SwitchB11", 416, 352)
      .object("objM3SwitchB2", 512, 352);
  return m;
}

// Calls the contact handler without moving the hero. A pressed switch stays in the room, so
// calling this twice is valid and tests the one-shot rule.
template <class S>
void press(Level& l) {
  l.first<S>()->touched(*l.hero());
}

}  // namespace

TEST(OneShotSwitches, EachWorksInItsLevelsOnlyAndOnlyOnce) {
  struct Case {
    const char* room;
    bool block, floor, drain;
  };
  const Case cases[] = {
      {"M3L7", true, false, false},   {"M3L12", false, true, false},
      {"M3L13", false, true, false},  {"M3L15", false, true, false},
      {"M3L16", false, true, false},  {"M3L17", false, true, false},
      {"M3L19", false, true, false},  {"M3L20", false, true, false},
      {"M3L22", false, true, false},  {"M3L24", false, true, false},
      {"M3L28", false, false, true},  {"M3L29", false, true, true},
      {"M3L30", false, true, true},   {"M3L10", false, false, false},
      {"M3L1", false, false, false},  {"M3L6", false, false, false},
      {"M3L11", false, false, false}, {"M3L14", false, false, false},
      {"M3L18", false, false, false}, {"M3L21", false, false, false},
      {"M3L23", false, false, false}, {"M3L25", false, false, false},
      {"M3L26", false, false, false}, {"M3L27", false, false, false},
      {"M2L7", false, false, false},
  };
  for (const Case& c : cases) {
    Level l(c.room, blockRoom());
    for (int i = 0; i < 2; ++i) {  // a second touch adds nothing
      press<objM3SwitchB1>(l);
      press<objM3SwitchB11>(l);
      press<objM3SwitchB2>(l);
      l.step();
    }
    EXPECT_EQ(l.first<objM3SwitchB1>()->frame(), c.block ? 1 : 0) << c.room;
    EXPECT_EQ(l.first<objM3SwitchB11>()->frame(), c.floor ? 1 : 0) << c.room;
    EXPECT_EQ(l.first<objM3SwitchB2>()->frame(), c.drain ? 1 : 0) << c.room;
    // The block and floor switches share one sound, so the two flags are added up; no row sets
    // both, which keeps the expected count at 0 or 1. The drain switch has a sound of its own.
    EXPECT_EQ(l.sounds("sndSwitchSimples"), c.block + c.floor) << c.room;
    EXPECT_EQ(l.sounds("sndSwitchAgua"), c.drain ? 1 : 0) << c.room;
  }
}

TEST(OneShotSwitches, TheBlockSwitchDropsEveryFallingBlockOnce) {
  Level l("M3L7", blockRoom().object("objM3Block", 800, 32).object("objM3Block", 900, 32));
  press<objM3SwitchB1>(l);
  l.room().each<objM3Block>([](objM3Block& b) { EXPECT_EQ(b.fall, 1); });
  l.step(3);
  // It gains 1 each frame before the engine moves it: 1 + 2 + 3.
  EXPECT_EQ(l.first<objM3Block>()->y, 32 + 6);
  l.step(5);
  // Eight frames in all have each added 1, so the speed is 8 and the block has dropped 36 px.
  EXPECT_EQ(l.first<objM3Block>()->vspeed, 8);
  EXPECT_EQ(l.sounds("sndSwitchSimples"), 1);
}

TEST(OneShotSwitches, TheFloorSwitchMakesTheFakeFloorsRealInPlace) {
  MapBuilder m = blockRoom();
  m.object("objM3ChaoAFalse", 640, 256)
      .object("objM3ChaoAFalse", 672, 256)
      .object("objM3ChaoA", 704, 256);
  Level l("M3L12", m);
  auto* fake = l.first<objM3ChaoAFalse>();
  const uint64_t id = fake->id();
  EXPECT_FALSE(l.hero()->placeMeeting(650, 250, engine::kindOf<obj_block>()))
      << "a fake floor carries nothing";
  EXPECT_EQ(fake->frame(), 1);
  fake->imageIndex = 0;  // the change keeps whatever frame the fake floor shows
  fake->imageAlpha = 0.5;
  press<objM3SwitchB11>(l);
  EXPECT_EQ(l.count<objM3ChaoAFalse>(), 0);
  // The two fake floors have changed and the one placed as objM3ChaoA is still there.
  ASSERT_EQ(l.count<objM3ChaoA>(), 3);
  // The change keeps the instance's id but gives it another class, so the floor is looked up again
  // by id and the earlier pointer is left alone.
  auto* made = dynamic_cast<objM3ChaoA*>(l.room().find(id));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->x, 640);
  EXPECT_EQ(made->y, 256);
  EXPECT_EQ(made->sprite()->name, "sprtM3Chao");
  EXPECT_EQ(made->frame(), 0) << "its creation (frame 1) does not run";
  EXPECT_EQ(made->imageAlpha, 0.5);
  EXPECT_TRUE(l.hero()->placeMeeting(650, 250, engine::kindOf<obj_block>())) << "now solid";
}

TEST(OneShotSwitches, AFloorSwitchInALevelWithoutFakeFloorsOnlyShowsItsPress) {
  Level l("M3L15", blockRoom().object("objM3ChaoA", 704, 256));
  press<objM3SwitchB11>(l);
  EXPECT_EQ(l.first<objM3SwitchB11>()->frame(), 1);
  EXPECT_EQ(l.sounds("sndSwitchSimples"), 1);
  EXPECT_EQ(l.count<objM3ChaoA>(), 1);
}

TEST(DrainSwitch, EachLevelSinksItsWaterAndTheBlocksItReaches) {
  struct Case {
    const char* room;
    double water;
    bool bloco1, bloco2;
  };
  const Case cases[] = {
      {"M3L28", 7, true, true}, {"M3L29", 7, false, true}, {"M3L30", 7.5, true, false}};
  for (const Case& c : cases) {
    MapBuilder m = blockRoom();
    m.object("objWater", 640, 200).rect("objWaterMask", 640, 200, 320, 160);
    m.object("objWaterFall", 700, 0).object("objFoam", 720, 200);
    m.object("objM3Bloco1", 700, 168).object("objM3Bloco2", 800, 168);
    Level l(c.room, m);
    press<objM3SwitchB2>(l);
    EXPECT_EQ(l.count<objWaterFall>() + l.count<objFoam>(), 0) << c.room;
    EXPECT_EQ(l.first<objWater>()->vspeed, c.water) << c.room;
    EXPECT_EQ(l.first<objWaterMask>()->vspeed, c.water) << c.room;
    // Blocks sink at 7 px a frame in each of these levels. In M3L30 the water sinks at 7.5, so
    // after 10 frames it is 75 px down and the block 70.
    l.step(10);
    auto* b1 = l.first<objM3Bloco1>();
    auto* b2 = l.first<objM3Bloco2>();
    EXPECT_EQ(b1->y, c.bloco1 ? 168 + 70 : 168) << c.room;
    EXPECT_EQ(b1->frame(), c.bloco1 ? 1 : 0) << c.room;
    EXPECT_EQ(b2->y, c.bloco2 ? 168 + 70 : 168) << c.room;
    EXPECT_EQ(b2->frame(), c.bloco2 ? 1 : 0) << c.room;
    EXPECT_DOUBLE_EQ(l.first<objWater>()->y, 200 + 10 * c.water)
        << "the block falls behind in M3L30";
  }
}

TEST(SinkingBlocks, ABlockMeetingAMarkerLosesOneSpeedForEachBlockedStep) {
  struct Case {
    double markerTop;  // the block's bottom starts at 200
    double restY;      // its top when it rests
    int framesToRest;
  };
  // 3 free pixels: 3 steps, then 4 blocked (7 - 4 = 3), then 3 more blocked: at rest.
  // Flush against it: all 7 steps blocked in the first frame.
  const Case cases[] = {{203, 171, 2}, {200, 168, 1}, {214, 182, 3}};
  // With the marker at 214 the bottom goes from 200 to 207 and then to 214 in two free frames. In
  // the third all 7 steps are blocked, so the speed falls to 0 with the top at 182.
  for (const Case& c : cases) {
    Level l(
        "M3L28",
        blockRoom().object("objM3Bloco1", 700, 168).rect("objM3Limit", 700, c.markerTop, 64, 32));
    press<objM3SwitchB2>(l);
    auto* b = l.first<objM3Bloco1>();
    int frames = 0;
    while (b->vspd != 0 && frames < 10) {
      l.step();
      ++frames;
    }
    EXPECT_EQ(frames, c.framesToRest) << c.markerTop;
    EXPECT_EQ(b->y, c.restY) << c.markerTop;
  }
}

TEST(SinkingBlocks, TheStepComesBeforeTheFreeze) {
  Level l("M3L28", blockRoom().object("objM3Bloco2", 700, 168));
  press<objM3SwitchB2>(l);
  auto* b = l.first<objM3Bloco2>();
  l.step(2);
  EXPECT_EQ(b->y, 182);
  G().pause = 1;
  l.step();
  EXPECT_EQ(b->y, 189) << "it still moves in the first frozen frame";
  EXPECT_EQ(b->vspd, 0);
  EXPECT_EQ(b->vspdtemp(), 7);
  l.step(20);
  EXPECT_EQ(b->y, 189);
  // The extra move in the first frozen frame is paid back by the first running frame, which
  // restores the speed after the block's step is over. Four running frames thus still make four
  // moves, 168 + 4 * 7 = 196.
  G().pause = 0;
  l.step();
  EXPECT_EQ(b->y, 189) << "and stands in the first running frame";
  EXPECT_EQ(b->vspd, 7);
  l.step();
  EXPECT_EQ(b->y, 196);
}

TEST(FallingBlock, KeepsFallingAndSpeedingUpThroughAFreeze) {
  Level l("M3L7", blockRoom().object("objM3Block", 800, 32));
  press<objM3SwitchB1>(l);
  G().pause = 1;
  l.step(40);
  auto* b = l.first<objM3Block>();
  EXPECT_EQ(b->vspeed, 40);
  // The speeds 1 to 40 add up to 820, so the block is at 852 in a room 14 * 32 = 448 px high.
  EXPECT_EQ(b->y, 32 + 40 * 41 / 2);
  EXPECT_GT(b->y, l.room().height()) << "far below the room, and still there";
  l.step(10);
  EXPECT_EQ(l.count<objM3Block>(), 1);
}

TEST(FallingBlock, AndAnArcherItMeetsAreBothGoneInTheSameFrame) {
  Level l("M3L7", blockRoom().object("objM3Block", 800, 32).object("objM3Archer", 832, 200));
  press<objM3SwitchB1>(l);
  int frames = 0;
  // 18 frames of falling cover 171 px and bring the block to y 203, beyond the archer's 200, so
  // the limit of 40 is reached only if they fail to meet.
  while (l.count<objM3Archer>() == 1 && frames < 40) {
    l.step();
    ++frames;
  }
  ASSERT_LT(frames, 40);
  EXPECT_EQ(l.count<objM3Block>(), 0) << "the same frame";
  EXPECT_EQ(l.count<objArcherDead>(), 1);
  EXPECT_EQ(l.first<objArcherDead>()->x, 832);
  EXPECT_EQ(l.sounds("sndIndioMorte"), 1);
  EXPECT_EQ(l.lastPriority(), 2);
  l.step(11);
  EXPECT_EQ(l.count<objArcherDead>(), 1);
  l.step(1);
  EXPECT_EQ(l.count<objArcherDead>(), 0) << "the debris lasts 12 frames";
}

TEST(PebbleSpawner, DropsAPebbleAfter30FramesThenEvery60ForAsLongAsItLasts) {
  auto pebbles = [](Level& l) { return l.count<objM3PedraPequena>(); };
  Level l("M3L10", blockRoom());
  l.step(29);
  EXPECT_EQ(pebbles(l), 0);
  l.step(1);
  ASSERT_EQ(pebbles(l), 1);
  EXPECT_EQ(l.first<objM3PedraPequena>()->x, 3008);
  EXPECT_EQ(l.first<objM3PedraPequena>()->yprevious, -30);
  l.step(59);
  EXPECT_EQ(pebbles(l), 1);
  l.step(1);
  EXPECT_EQ(pebbles(l), 2);
  // A pause holds the count where it stood.
  l.step(20);
  G().pause = 1;
  l.step(100);
  // The spawner's count loses nothing to the pause: 20 frames before it and 40 after make the full
  // 60, with no extra thaw frame.
  EXPECT_EQ(pebbles(l), 2);
  G().pause = 0;
  l.step(40);
  EXPECT_EQ(pebbles(l), 3);
  l.step(600);
  EXPECT_EQ(pebbles(l), 13) << "no limit on their number";
  // Outside its level the switch spawns nothing.
  Level other("M3L12", blockRoom());
  // In M3L10 this many frames would bring three pebbles, at 30, 90 and 150.
  other.step(200);
  EXPECT_EQ(other.count<objM3PedraPequena>(), 0);
}
