// World 3's crumbling floors give way 10 frames after something stands on them, fading
// over 10 more; the fixed floor and the fake floor keep their frames.
#include <gtest/gtest.h>

#include <cmath>

#include "core/globals.h"
#include "core/solids.h"
#include "mechanics/world3/floors.h"
#include "mechanics/world3/stones.h"
#include "tests/game/world3_support.h"

using namespace tarnel;
using namespace w3test;

namespace {

constexpr int kW = 30, kH = 8;
constexpr double kFloorY = (kH - 1) * 32;

// The floor row with a gap at cell `gap` where a piece of `kind` is placed; a hero of
// `heroKind` above cell `heroCell` (none when negative).
MapBuilder floorRoom(const char* kind, int gap, int heroCell,
                     const char* heroKind = "objPlayerM1") {
  auto rows = openRows(kW, kH);
  rows[kH - 2][1] = '.';
  rows[kH - 2][2] = '.';
  rows.back()[gap] = '.';
  if (heroCell >= 0) rows[kH - 2][heroCell] = '@';
  MapBuilder m = heroMap(rows, heroKind);
  m.object(kind, gap * 32, kFloorY);
  return m;
}

}  // namespace

TEST(CrumblingFloors, APieceWaitsTenFramesFadesOverTenAndIsGone) {
  for (const char* kind : {"objM3Chao2", "objChaoSo", "objChaoLeft", "objChaoRight"}) {
    Level l("M3L5", floorRoom(kind, 10, 10));
    l.hero()->hspd = 0;  // the world-1 hero stands still on the piece
    l.step();            // frame 1: it stands there
    auto* piece = l.first<CrumblingFloor>();
    ASSERT_EQ(piece->active1, 1) << kind;
    l.step(9);
    EXPECT_EQ(piece->imageAlpha, 1) << kind;
    for (int k = 1; k <= 10; ++k) {
      l.step();  // frames 11 to 20
      EXPECT_NEAR(piece->imageAlpha, 1 - 0.1 * k, 1e-9) << kind << " fade step " << k;
    }
    EXPECT_EQ(l.count<CrumblingFloor>(), 1) << kind << ": one frame fully transparent";
    EXPECT_EQ(l.hero()->y, kFloorY - 22) << "it carries the hero until it goes";
    l.step();  // frame 21
    EXPECT_EQ(l.count<CrumblingFloor>(), 0) << kind;
    l.step(3);
    EXPECT_GT(l.hero()->y, kFloorY - 22) << "the hero falls";
  }
}

TEST(CrumblingFloors, ReactsOnlyToWeightFromAboveAndOnlyOnce) {
  struct Case {
    double dx, dy;  // the hero's box against the piece's box (x 320..352, y 224..256)
    bool setOff;
  };
  // The hero's box is 20 wide, from 18 above its origin to 22 below.
  const Case cases[] = {
      {336, 224 - 22, true},      // standing on it
      {320 - 10, 240, false},     // touching its left side
      {352 + 10, 240, false},     // touching its right side
      {336, 256 + 18, false},     // touching its underside
      {352 + 9, 224 - 22, true},  // one pixel of the box over its edge
      {352 + 10, 224 - 22, false},
  };
  for (const Case& c : cases) {
    Level l("M3L5", floorRoom("objChaoSo", 10, -1));
    auto* piece = l.first<CrumblingFloor>();
    l.room().create<objPlayerM1>(c.dx, c.dy);
    EXPECT_EQ(piece->carries(engine::kindOf<objPlayer>()), c.setOff) << c.dx << "," << c.dy;
  }
}

TEST(CrumblingFloors, ALeaveAndComeBackChangesNothing) {
  Level l("M3L5", floorRoom("objChaoSo", 10, 10));
  auto* hero = l.hero();
  hero->hspd = 0;
  l.step();
  auto* piece = l.first<CrumblingFloor>();
  ASSERT_EQ(piece->alarm[0], 10);
  hero->x = 500;  // off it for a few frames
  l.step(4);
  hero->x = 336;
  l.step();
  EXPECT_EQ(piece->alarm[0], 5) << "the count runs on from the first contact";
}

TEST(CrumblingFloors, EachKindGivesWayUnderItsOwnWeightOnly) {
  struct Case {
    const char* piece;
    bool stone;  // a waiting stone stands on it, else the still hero
    bool setOff;
  };
  const Case cases[] = {{"objM3Chao1", true, true},
                        {"objM3Chao1", false, false},
                        {"objM3Chao2", true, false},
                        {"objChaoSo", true, false}};
  for (const Case& c : cases) {
    MapBuilder m = floorRoom(c.piece, 10, c.stone ? -1 : 10);
    // The big stone's box reaches 31 px below its centre.
    if (c.stone) m.object("objM3PedraG1", 336, kFloorY - 31);
    Level l("M3L12", m);  // the first stone waits there
    if (!c.stone) l.hero()->hspd = 0;
    l.step(3);
    EXPECT_EQ(l.first<CrumblingFloor>()->active1, c.setOff ? 1 : 0) << c.piece << " " << c.stone;
  }
}

TEST(CrumblingFloors, ARowGivesWayPieceByPieceAsTheHeroRunsOverIt) {
  auto rows = openRows(kW, kH);
  rows[kH - 2][1] = '.';
  rows[kH - 2][2] = '.';
  rows[kH - 2][4] = '@';
  for (int c = 8; c <= 10; ++c) rows.back()[c] = '.';
  MapBuilder m = heroMap(rows, "objPlayerM3");
  m.object("objChaoLeft", 256, kFloorY)
      .object("objChaoSo", 288, kFloorY)
      .object("objChaoRight", 320, kFloorY);
  Level l("M3L5", m);
  std::vector<CrumblingFloor*> pieces;
  l.room().each<CrumblingFloor>([&](CrumblingFloor& p) { pieces.push_back(&p); });
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0]->frame(), 1);
  EXPECT_EQ(pieces[1]->frame(), 0);
  EXPECT_EQ(pieces[2]->frame(), 2);
  std::vector<int> setOff(3, -1);
  for (int f = 1; f <= 40; ++f) {
    l.step();
    for (int i = 0; i < 3; ++i)
      if (setOff[i] < 0 && !pieces[i]->destroyed() && pieces[i]->active1 == 1) setOff[i] = f;
  }
  // The hero (x 144, its box reaching 10 to its right) runs right at 5 a frame; it sets off
  // a piece in the first frame its box passes the piece's left edge: 256, 288 and 320.
  EXPECT_EQ(setOff, (std::vector<int>{21, 27, 34}));
}

TEST(CrumblingFloors, APieceSetOffWhileTheLevelIsFrozenHoldsItsCountUntilTheThaw) {
  Level l("M3L5", floorRoom("objChaoSo", 10, 10), false);
  l.step(30);
  auto* piece = l.first<CrumblingFloor>();
  EXPECT_EQ(piece->active1, 1);
  EXPECT_EQ(piece->alarmtemp(), 10);
  EXPECT_EQ(piece->alarm[0], -1);
  G().pause = 0;
  l.step(10);  // the thaw frame gives the count back; ten more frames run it out
  EXPECT_EQ(piece->imageAlpha, 1);
  l.step();
  EXPECT_NEAR(piece->imageAlpha, 0.9, 1e-9);
}

TEST(FixedFloor, ShowsItsSecondFrameAndAFakeFloorCarriesNothing) {
  Level l("M3L5", floorRoom("objM3ChaoA", 10, -1).object("objM3ChaoAFalse", 500, 100));
  auto* fixed = l.first<objM3ChaoA>();
  EXPECT_EQ(fixed->frame(), 1);
  EXPECT_EQ(fixed->imageSpeed, 0);
  EXPECT_EQ(l.first<objM3ChaoAFalse>()->frame(), 1);
  EXPECT_EQ(l.room().atPoint(336, kFloorY + 4, engine::kindOf<obj_block>()), fixed) << "solid";
  EXPECT_EQ(l.room().atPoint(510, 110, engine::kindOf<obj_block>()), nullptr);
}
