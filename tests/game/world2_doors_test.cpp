// World 2's doors: each switch slides the doors of its colour away for its room's time and
// then back; doors stop at limit markers, are solid, and crush the hero they close on.
#include <gtest/gtest.h>

#include "core/hero_markers.h"
#include "mechanics/markers.h"
#include "mechanics/world2/doors.h"
#include "tests/game/world2_fixture.h"

using namespace world2_test;
using namespace tarnel;

namespace {

// Three switches on the floor on the left, a door of each colour in open space.
struct DoorRoom : Factory {
  explicit DoorRoom(const std::string& room, MapBuilder m = factory(), double heroX = 1200)
      : Factory(room,
                m.object("objM2Switch1", 64, kFloorTop - 32)
                    .object("objM2Switch2", 128, kFloorTop - 32)
                    .object("objM2Switch3", 192, kFloorTop - 32),
                heroX) {}
  M2DoorSwitch* sw(int k) {
    M2DoorSwitch* found = nullptr;
    h.room().each<M2DoorSwitch>([&](M2DoorSwitch& s) {
      if (s.colour() == k) found = &s;
    });
    return found;
  }
  M2Door* door(int k) {
    M2Door* found = nullptr;
    h.room().each<M2Door>([&](M2Door& d) {
      if (d.colour() == k) found = &d;
    });
    return found;
  }
  void touch(int k) { sw(k)->touched(*hero()); }
  int zones() { return count<objNoWallGrabTemp>(); }
  int blocks() { return count<objBlockPlayer>(); }
};

MapBuilder threeDoors(MapBuilder m = factory()) {
  return m.object("objM2Porta1", 400, 100)
      .object("objM2Porta2", 600, 100)
      .object("objM2Porta3", 800, 100);
}

}  // namespace

TEST(DoorSwitches, EachRoomsRowSendsItsDoorsAwayAndBackAfterItsTime) {
  struct Row {
    const char* room;
    int sw;
    int time;
    char axis;
    double press, back;
  };
  const Row rows[] = {
      {"M2L7", 1, 80, 'v', -6, 2},    {"M2L8", 1, 860, 'v', -6, 2},   {"M2L8", 2, 60, 'h', 6, -2},
      {"M2L9", 1, 1500, 'h', -6, 2},  {"M2L9", 2, 370, 'h', 6, -2},   {"M2L9", 3, 200, 'v', -6, 2},
      {"M2L10", 1, 80, 'v', -6, 2},   {"M2L10", 2, 80, 'h', 6, -7},   {"M2L10", 3, 60, 'h', -6, 7},
      {"M2L11", 1, 530, 'v', 6, -2},  {"M2L11", 2, 40, 'v', -7, 9},   {"M2L11", 3, 60, 'v', -7, 8},
      {"M2L12", 2, 160, 'v', -7, 9},  {"M2L13", 2, 500, 'v', -7, 9},  {"M2L13", 3, 80, 'v', -7, 8},
      {"M2L14", 1, 170, 'h', -6, 7},  {"M2L14", 2, 100, 'h', -7, 7},  {"M2L14", 3, 170, 'h', -6, 7},
      {"M2L15", 1, 210, 'h', -6, 7},  {"M2L15", 2, 80, 'h', -6, 7},   {"M2L17", 1, 480, 'v', 6, -2},
      {"M2L17", 2, 60, 'h', -6, 7},   {"M2L18", 1, 290, 'v', -6, 2},  {"M2L18", 2, 560, 'v', -6, 9},
      {"M2L19", 1, 360, 'h', 6, -7},  {"M2L20", 1, 900, 'v', 6, -2},  {"M2L20", 2, 200, 'h', 6, -2},
      {"M2L21", 1, 450, 'h', 6, -2},  {"M2L23", 1, 360, 'h', -6, 7},  {"M2L24", 1, 80, 'h', -6, 7},
      {"M2L24", 2, 900, 'h', -7, 7},  {"M2L25", 3, 500, 'v', -7, 8},  {"M2L26", 1, 120, 'v', -6, 2},
      {"M2L26", 2, 1200, 'v', -7, 9}, {"M2L27", 1, 600, 'v', -6, 2},  {"M2L27", 2, 800, 'h', 7, -7},
      {"M2L27", 3, 700, 'h', 7, -7},  {"M2L28", 1, 1300, 'v', -6, 2}, {"M2L29", 1, 600, 'h', 6, -7},
      {"M2L29", 2, 600, 'v', 7, -9},  {"M2L30", 1, 1100, 'v', -6, 2},
  };
  // Every switch of every world-2 room: the rows above, and inert everywhere else.
  for (int level = 1; level <= 30; ++level) {
    const std::string room = "M2L" + std::to_string(level);
    for (int k = 1; k <= 3; ++k) {
      const Row* row = nullptr;
      for (const Row& r : rows)
        if (room == r.room && r.sw == k) row = &r;
      DoorRoom r(room, threeDoors());
      r.touch(k);  // as a contact at the end of frame 0
      if (!row) {
        r.step(3);
        EXPECT_EQ(r.sw(k)->active, 0) << room << " switch " << k;
        EXPECT_EQ(r.door(k)->x, r.door(k)->xstart) << room;
        EXPECT_EQ(r.door(k)->y, r.door(k)->ystart) << room;
        EXPECT_EQ(r.sounds("sndSwitchPorta"), 0);
        continue;
      }
      EXPECT_EQ(r.sw(k)->frame(), 5) << room;
      EXPECT_EQ(r.sounds("sndSwitchPorta"), 1);
      auto along = [&](M2Door* d) {
        return row->axis == 'h' ? d->x - d->xstart : d->y - d->ystart;
      };
      auto across = [&](M2Door* d) {
        return row->axis == 'h' ? d->y - d->ystart : d->x - d->xstart;
      };
      r.step();
      EXPECT_EQ(along(r.door(k)), row->press) << room << " switch " << k;
      r.step(row->time - 2);
      EXPECT_EQ(along(r.door(k)), row->press * (row->time - 1)) << room << " switch " << k;
      EXPECT_EQ(r.sw(k)->active, 1);
      r.step();  // the time is up at the start of this frame: the doors turn at once
      EXPECT_EQ(along(r.door(k)), row->press * (row->time - 1) + row->back)
          << room << " switch " << k;
      EXPECT_EQ(across(r.door(k)), 0);
      EXPECT_EQ(r.sw(k)->active, 0);
      EXPECT_EQ(r.sw(k)->frame(), k - 1);
      EXPECT_EQ(r.sounds("sndSwitchPorta"), 1) << "the return is silent";
      for (int other = 1; other <= 3; ++other) {
        if (other == k) continue;
        EXPECT_EQ(r.door(other)->x, r.door(other)->xstart) << room << " door " << other;
        EXPECT_EQ(r.door(other)->y, r.door(other)->ystart) << room << " door " << other;
      }
    }
  }
}

TEST(Doors, TheFirstDoorRisesToItsMarkerAndSinksBackSlowlyToTheOther) {
  // M2L7: the door's box is 100..196 high; markers end 20 above it and start 30 below.
  MapBuilder m = factory();
  m.rect("objPortaLimit", 400, 64, 32, 16).rect("objPortaLimit", 400, 226, 32, 16);
  DoorRoom r("M2L7", threeDoors(m));
  M2Door* d = r.door(1);
  r.touch(1);
  r.step(3);
  EXPECT_EQ(d->y, 82);
  r.step();
  EXPECT_EQ(d->y, 80) << "the last two pixels, then the marker";
  EXPECT_EQ(d->vspd, 0);
  r.step(75);
  EXPECT_EQ(d->y, 80);
  r.step();  // 80 frames after the press
  EXPECT_EQ(d->y, 82);
  EXPECT_EQ(d->vspd, 2);
  r.step(24);
  EXPECT_EQ(d->y, 130) << "its bottom against the lower marker";
  EXPECT_EQ(d->vspd, 2);
  r.step();
  EXPECT_EQ(d->y, 130);
  EXPECT_EQ(d->vspd, 0);
}

TEST(Doors, APressWhileTheDoorGoesBackTurnsItAtOnce) {
  DoorRoom r("M2L8", threeDoors());  // switch 2: 60 frames, right at 6, back at 2
  M2Door* d = r.door(2);
  r.touch(2);
  r.step(60);
  const double x = d->x;
  EXPECT_EQ(d->hspd, -2);
  r.step(5);
  EXPECT_EQ(d->x, x - 10);
  r.touch(2);
  r.step();
  EXPECT_EQ(d->x, x - 4) << "no position is remembered";
  EXPECT_EQ(d->hspd, 6);
}

TEST(Doors, AreSolidAndCrushTheHeroTheyCloseOn) {
  // The hero runs right at a door standing on the floor: it turns there like at a block.
  {
    DoorRoom r("M2L7", factory().object("objM2Porta1", 600, kFloorTop - 96), 500);
    r.hero()->dir = 1;
    r.step(40);
    ASSERT_NE(r.hero(), nullptr);
    EXPECT_EQ(r.hero()->dir, -1);
    EXPECT_LT(r.hero()->x, 600 - 10 + 1);
  }
  // A door sinking back onto the hero standing under it: markers above it and at the floor.
  {
    MapBuilder m = factory();
    m.rect("objPortaLimit", 400, 74, 32, 16).rect("objPortaLimit", 400, kFloorTop, 32, 16);
    DoorRoom r("M2L7", m.object("objM2Porta1", 400, 100), 416);
    r.touch(1);
    r.step(80 + 61);
    ASSERT_NE(r.hero(), nullptr) << "the door is still above the hero";
    r.step(3);
    EXPECT_EQ(r.hero(), nullptr) << "caught under the door";
    EXPECT_GT(r.door(1)->y, 90 + 61 * 2) << "the door does not stop for the hero";
  }
  // A door rising into the hero standing on it.
  {
    DoorRoom r("M2L7", factory().object("objM2Porta1", 400, 200), 416);
    r.heroTo(416, 200 - 22);
    r.step(5);
    ASSERT_NE(r.hero(), nullptr) << "standing on a door is safe";
    r.touch(1);
    r.step(2);
    EXPECT_EQ(r.hero(), nullptr) << "lifted into the rising door";
  }
}

TEST(FirstDoorSwitch, TakesTheZoneOrTheBlockAwayAndBackInItsRooms) {
  struct Case {
    const char* room;
    int time;
    bool block;
    // Present (1) or not (0): from the start, while the time runs, after it.
    int before, during, after;
  };
  const Case cases[] = {
      {"M2L15", 210, false, 1, 0, 1}, {"M2L19", 360, true, 1, 0, 1}, {"M2L21", 450, false, 0, 1, 1},
      {"M2L23", 360, false, 1, 0, 0}, {"M2L7", 80, false, 1, 1, 1},  {"M2L7", 80, true, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // The zone and the block come after the switch in the map: it reaches them still.
    MapBuilder m = factory();
    m.object("objM2Switch1", 64, kFloorTop - 32).object("objM2Porta1", 400, 100);
    m.rect("objNoWallGrabTemp", 900, 0, 32, 320).object("objBlockPlayer", 1000, kFloorTop - 32);
    Factory r(c.room, m);
    auto present = [&] {
      return c.block ? r.count<objBlockPlayer>() : r.count<objNoWallGrabTemp>();
    };
    EXPECT_EQ(present(), c.before) << c.room;
    r.step(10);
    EXPECT_EQ(present(), c.before) << c.room;
    r.first<objM2Switch1>()->touched(*r.hero());
    EXPECT_EQ(present(), c.during) << c.room;
    r.step(c.time - 1);
    EXPECT_EQ(present(), c.during) << c.room;
    r.step();
    EXPECT_EQ(present(), c.after) << c.room;
  }
}

TEST(FirstDoorSwitch, ItsReturnExtraGoesWithItsDoors) {
  // M2L29 brings the zone back at the return; only where a door 1 goes back with it.
  for (bool withDoor : {true, false}) {
    MapBuilder m = factory();
    m.rect("objNoWallGrabTemp", 900, 0, 32, 320);
    if (withDoor) m.object("objM2Porta1", 400, 100);
    DoorRoom r("M2L29", m);
    r.h.room().deactivate<objNoWallGrabTemp>();  // as a level's own set-up might
    r.touch(1);
    r.step(600);
    EXPECT_EQ(r.zones(), withDoor ? 1 : 0) << (withDoor ? "with" : "without") << " a door";
  }
  // And in M2L15, the zone taken away by the press stays away in a room with no door 1.
  MapBuilder m = factory();
  m.rect("objNoWallGrabTemp", 900, 0, 32, 320);
  DoorRoom r("M2L15", m);
  r.touch(1);
  r.step(300);
  EXPECT_EQ(r.zones(), 0);
}

TEST(Doors, AFrozenLevelHoldsTheDoorsAndTheSwitchTimes) {
  DoorRoom r("M2L7", threeDoors());
  M2Door* d = r.door(1);
  r.touch(1);
  r.step(10);
  EXPECT_EQ(d->y, 100 - 60);
  G().pause = 1;
  r.step(200);
  EXPECT_EQ(d->y, 40);
  d->vspd = 3;  // a write while frozen gives way to the saved speed
  G().pause = 0;
  r.step();
  EXPECT_EQ(d->y, 34);
  r.step(68);
  EXPECT_EQ(d->vspd, -6);
  r.step();  // 80 running frames after the press
  EXPECT_EQ(d->vspd, 2);
}
