// World 2's magnet field: float zones and gates, field markers, the blocks it holds, and
// the two magnet switches that turn it off or toggle it.
#include <gtest/gtest.h>

#include "mechanics/markers.h"
#include "mechanics/world2/field.h"
#include "mechanics/world2/saws.h"
#include "tests/game/world2_fixture.h"

using namespace world2_test;
using namespace tarnel;

namespace {

// The devices of the field, spread over the room; the hero far to the right. objMusic
// applies the room rules, as in the game (two levels start with the field off).
struct FieldRoom : Factory {
  // Extra objects a test puts in m are already in the map before the devices and the hero are
  // added. The base constructor starts the room and clears the pause but runs no frame, so checks
  // made right after construction see the state set while the room started.
  explicit FieldRoom(const std::string& room, MapBuilder m = factory(), double heroX = 1200)
      : Factory(room,
                m.object("objMusic", 0, 0)
                    .rect("objMagnetico", 320, 64, 64, 64)
                    .object("objGravPorta", 480, kFloorTop - 96)
                    .object("objGravPorta", 544, kFloorTop - 96)
                    .object("objM2SwitchMag2", 64, kFloorTop - 32),
                heroX) {}
  objM2SwitchMag2* dual() { return first<objM2SwitchMag2>(); }
  // Calls the switch's contact handler directly, so the hero need not overlap it and no frame
  // passes; whatever changes right after the call was done by the handler itself.
  void touchDual() { dual()->touched(*hero()); }
  int markers() { return count<objMagnetico>(); }
  // Holds one entry per gate, so comparing it with the two-entry vectors below also checks that
  // both gates exist.
  std::vector<int> gateFrames() {
    std::vector<int> f;
    h.room().each<objGravPorta>([&](objGravPorta& g) { f.push_back(g.frame()); });
    return f;
  }
};

const std::vector<int> kGatesOn{0, 0}, kGatesOff{1, 1};

}  // namespace

// The field's state is set as the room starts, while markers and blocks react only in the first
// step. With the field off, the light block drops 8 pixels (64 to 72) and the weight 1 (64 to 65),
// because its first speed of 0.5 still makes one whole pixel.
TEST(MagnetField, TwoLevelsBeginWithTheFieldOff) {
  struct Case {
    const char* room;
    bool off;
  };
  for (const Case& c : {Case{"M2L28", true}, Case{"M2L29", true}, Case{"M2L27", false}}) {
    MapBuilder m = factory();
    m.object("objM2Bloco1", 700, 64).object("objM2Bloco3", 800, 64);
    FieldRoom r(c.room, m);
    EXPECT_EQ(G().nogravity, c.off ? 0 : 1) << c.room;
    EXPECT_EQ(G().canwork, c.off ? 0 : 1) << c.room;
    EXPECT_EQ(r.gateFrames(), c.off ? kGatesOff : kGatesOn) << c.room;
    // State 2 is expected in all three rooms, even in M2L27 where the field is already on, so the
    // switch's starting state does not tell whether the field is on.
    EXPECT_EQ(r.dual()->active, 2) << "waiting to switch the field on";
    EXPECT_EQ(r.dual()->frame(), 1);
    EXPECT_EQ(r.markers(), 1) << "still there before the first frame";
    r.step();
    EXPECT_EQ(r.markers(), c.off ? 0 : 1) << c.room;
    auto* block = r.first<objM2Bloco1>();
    auto* weight = r.first<objM2Bloco3>();
    EXPECT_EQ(block->y, c.off ? 72 : 64) << c.room;
    EXPECT_EQ(block->frame(), c.off ? 1 : 0) << c.room;
    EXPECT_EQ(weight->y, c.off ? 65 : 64) << c.room;
    EXPECT_EQ(weight->frame(), c.off ? 1 : 0) << c.room;
  }
}

// Walks the switch through its whole cycle: 2, touch, 3, 90 frames, 0, touch, 1, 90 frames, 2. The
// odd states are the lockout after a touch and the even ones accept a touch; frame 0 goes with
// states 3 and 0, frame 1 with 1 and 2.
TEST(MagnetField, TheDualSwitchFloatsTheHeroAtOnceAndDropsItAtOnceWhereverItIs) {
  FieldRoom r("M2L29");
  objPlayer* p = r.hero();
  // The fixture leaves dir at 0; facing left gives the push into float mode a sign to check, hence
  // hspd -3.
  p->dir = -1;
  r.touchDual();
  EXPECT_EQ(G().nogravity, 1);
  EXPECT_EQ(p->magnetico, 1) << "far from the switch";
  EXPECT_EQ(p->hspd, -3);
  EXPECT_EQ(p->djump, 0);
  EXPECT_EQ(r.dual()->active, 3);
  EXPECT_EQ(r.dual()->frame(), 0);
  EXPECT_EQ(r.gateFrames(), kGatesOn);
  EXPECT_EQ(G().canwork, 1);
  EXPECT_EQ(r.sounds("sndSwitchGravidade"), 1);
  r.step(90);
  EXPECT_EQ(r.dual()->active, 0);
  EXPECT_EQ(r.dual()->frame(), 0);
  // Set beforehand so that the switch clearing it can be seen.
  p->pressed = 1;
  r.touchDual();
  EXPECT_EQ(G().nogravity, 0);
  EXPECT_EQ(p->magnetico, 0);
  EXPECT_EQ(p->pressed, 0);
  EXPECT_EQ(r.dual()->active, 1);
  EXPECT_EQ(r.dual()->frame(), 1);
  EXPECT_EQ(r.gateFrames(), kGatesOff);
  EXPECT_EQ(G().canwork, 0);
  EXPECT_EQ(r.sounds("sndSwitchGravidade"), 2);
  r.step(90);
  EXPECT_EQ(r.dual()->active, 2);
  EXPECT_EQ(r.dual()->frame(), 1);
}

TEST(MagnetField, TheDualSwitchIgnoresTouchesForNinetyRunningFrames) {
  FieldRoom r("M2L29", factory(), 80);  // the hero stands on the switch
  r.step();
  ASSERT_EQ(r.dual()->active, 3) << "switched on by the hero's touch";
  r.step(40);
  G().pause = 1;
  r.step(100);
  EXPECT_EQ(r.dual()->active, 3) << "the lockout waits while frozen";
  G().pause = 0;
  // 40 running frames before the pause and 49 after it make 89, one short of the unlock; the 100
  // frozen frames do not count.
  r.step(49);
  EXPECT_EQ(r.dual()->active, 3);
  EXPECT_EQ(G().nogravity, 1);
  r.step();  // 90 running frames: unlocked, and the hero on it switches the field off
  // State 0 is never seen here: the unlock and the contact fall in the same step, so the switch
  // goes from 3 through 0 to 1 before the check.
  EXPECT_EQ(r.dual()->active, 1);
  EXPECT_EQ(G().nogravity, 0);
  EXPECT_EQ(r.sounds("sndSwitchGravidade"), 2);
}

TEST(MagnetField, MarkersThatLeftDoNotComeBackWithTheField) {
  FieldRoom r("M2L27");
  r.step();
  EXPECT_EQ(r.markers(), 1);
  r.h.room().create<objM2SwitchMag>(0, 0)->touched(*r.hero());
  r.step();
  EXPECT_EQ(r.markers(), 0);
  // Writes the flag alone, so the check covers the markers' own reaction to the field and nothing
  // a switch might do besides.
  G().nogravity = 1;  // as the dual switch would
  r.step(5);
  EXPECT_EQ(r.markers(), 0);
}

TEST(MagnetField, TheMagnetSwitchTurnsTheFieldOffForGood) {
  FieldRoom r("M2L24", factory(), 208);
  objPlayer* p = r.hero();
  // Float mode and pressed start at 1 so that the switch has something to clear.
  p->magnetico = 1;
  p->pressed = 1;
  auto* sw = r.h.room().create<objM2SwitchMag>(192, kFloorTop - 32);  // under the hero
  r.step();
  EXPECT_EQ(sw->active, 1);
  EXPECT_EQ(sw->frame(), 1);
  EXPECT_EQ(p->magnetico, 0);
  EXPECT_EQ(p->pressed, 0);
  EXPECT_EQ(G().nogravity, 0);
  EXPECT_EQ(G().canwork, 0);
  EXPECT_EQ(r.gateFrames(), kGatesOff);
  // Puts back what the switch cleared. A second action would drop magnetico to 0 again and add a
  // second sound.
  G().nogravity = 1;
  p->magnetico = 1;
  r.step(30);
  EXPECT_EQ(p->magnetico, 1) << "it never acts again";
  EXPECT_EQ(r.sounds("sndSwitchGravidade"), 1);
}

// The gate is used in frame 1, and 20 + 39 more steps end at frame 60 with the gates still locked;
// frame 61 unlocks them. The three cases show that neither a pause nor the magnet switch, which
// also clears canwork, shifts that moment.
TEST(GravityGates, AGateUsedInFrameFUnlocksEveryGateInFramePlusSixty) {
  struct Case {
    bool freeze, switchLocks;
  };
  for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
    FieldRoom r("M2L22", factory(), 490);  // the hero in the first gate
    objPlayer* p = r.hero();
    r.step();  // frame 1: the gate turns float mode on and locks the gates
    EXPECT_EQ(p->magnetico, 1);
    EXPECT_EQ(G().canwork, 0);
    // The pause stays on to the end of this case, so both the countdown and the hero's contact
    // with the gate must work in a frozen room.
    if (c.freeze) G().pause = 1;
    r.step(20);
    if (c.switchLocks) r.h.room().create<objM2SwitchMag>(0, 0)->touched(*p);
    r.heroTo(555, kHeroOnFloor);  // into the second gate: locked, nothing happens
    // Cleared by hand, so that a 1 later on can only come from a gate being used again.
    p->magnetico = 0;
    r.step(39);
    EXPECT_EQ(G().canwork, 0);
    EXPECT_EQ(p->magnetico, 0);
    r.step();  // frame 61
    EXPECT_EQ(G().canwork, 0) << "used again as it unlocked, by the hero standing in it";
    EXPECT_EQ(p->magnetico, 1);
    // The first gate has no countdown left although canwork is 0, so the new lock comes from the
    // second gate, where the hero now stands.
    EXPECT_EQ(r.first<objGravPorta>()->alarm[0], -1);
  }
}

TEST(GravityGates, AGateTurnsFloatModeOverEachWay) {
  FieldRoom r("M2L22", factory(), 490);
  objPlayer* p = r.hero();
  p->dir = 1;
  p->wallgrab = 1;
  p->djump = 1;
  r.step();
  EXPECT_EQ(p->magnetico, 1);
  EXPECT_EQ(p->wallgrab, 0);
  EXPECT_EQ(p->djump, 0);
  EXPECT_EQ(p->hspd, 3);
  // Lifts the lock by hand instead of waiting out the 60 frames; the hero is still inside the
  // gate, so the next step uses it again, this time to leave float mode.
  G().canwork = 1;
  p->pressed = 1;
  r.step();
  EXPECT_EQ(p->magnetico, 0);
  EXPECT_EQ(p->pressed, 0);
}

TEST(FloatZones, TheOnZoneFloatsTheHeroAndTheOffZoneLandsIt) {
  MapBuilder m = factory();
  // Both zones reach from the top of the room to the floor at 352, so the hero meets them at any
  // height.
  m.rect("objGravityIn", 600, 0, 64, 352).rect("objGravityOut", 800, 0, 64, 352);
  FieldRoom r("M2L22", m, 630);
  objPlayer* p = r.hero();
  p->dir = -1;
  r.step();
  EXPECT_EQ(p->magnetico, 1);
  EXPECT_EQ(p->hspd, -3);
  EXPECT_EQ(p->djump, 0);
  // Moving the hero also zeroes its speed and direction, which keeps it from drifting out of the
  // off zone.
  r.heroTo(830, kHeroOnFloor);
  p->pressed = 1;
  r.step();
  EXPECT_EQ(p->magnetico, 0);
  EXPECT_EQ(p->pressed, 0);
}

// The rooms bracket the rule: M3L19 is just below the first level that gives the jump back, and
// M4L20 shows that level number 20 alone is not enough outside world 3.
TEST(FloatZones, LeavingFloatModeInLateWaterLevelsGivesBackTheAirJump) {
  struct Case {
    const char* room;
    bool airJumpBack;
  };
  const Case cases[] = {{"M2L22", false}, {"M3L5", false}, {"M3L19", false},
                        {"M3L20", true},  {"M3L30", true}, {"M4L20", false}};
  for (const Case& c : cases) {
    Factory r(c.room, factory().rect("objGravityOut", 0, 0, 32, 32));
    objPlayer* p = r.hero();
    p->magnetico = 1;
    p->djump = 0;
    // Starts at 2, a value the zone does not write, so "left alone" (2) differs from "set to 1".
    p->candjump = 2;
    r.first<objGravityOut>()->touched(*p);
    EXPECT_EQ(p->magnetico, 0) << c.room;
    EXPECT_EQ(p->djump, c.airJumpBack ? 1 : 0) << c.room;
    EXPECT_EQ(p->candjump, c.airJumpBack ? 1 : 2) << c.room;
  }
}

TEST(FieldBlocks, TheLiftLevelRaisesThemWhileTheFieldIsOnAndEveryLevelDropsThemWithoutIt) {
  struct Case {
    const char* room;
    double on;  // pixels a frame while the field is on (negative: up)
  };
  for (const Case& c : {Case{"M2L28", -3}, Case{"M2L25", 0}}) {
    Factory r(c.room, factory().object("objM2Bloco1", 700, 160));
    auto* b = r.first<objM2Bloco1>();
    // This room has no objMusic to apply the room rules, so the test sets the field itself, even
    // in M2L28, which otherwise starts with it off.
    G().nogravity = 1;
    r.step(4);
    EXPECT_EQ(b->y, 160 + 4 * c.on) << c.room;
    EXPECT_EQ(b->frame(), 0);
    G().nogravity = 0;
    r.step(2);
    // Two frames of falling at 8 pixels: M2L28 goes 160, 148, 164 and M2L25 goes 160, 160, 176.
    EXPECT_EQ(b->y, 160 + 4 * c.on + 16) << c.room;
    EXPECT_EQ(b->frame(), 1);
    G().pause = 1;
    G().nogravity = 1;
    r.step();
    EXPECT_EQ(b->y, 160 + 4 * c.on + 16) << "frozen, it does not step";
    EXPECT_EQ(b->frame(), 0) << "but its frame follows the field";
  }
}

TEST(FieldBlocks, AFallingBlockRestsAgainstItsMarker) {
  // Its box is 160..192; the marker starts 20 below: 8, 8, then 4 of the next 8 steps.
  Factory r("M2L25",
            factory().object("objM2Bloco1", 700, 160).rect("objPortaLimit", 700, 212, 32, 16));
  G().nogravity = 0;
  r.step(2);
  EXPECT_EQ(r.first<objM2Bloco1>()->y, 176);
  r.step();
  EXPECT_EQ(r.first<objM2Bloco1>()->y, 180);
  // At 180 the block's bottom edge is 212, exactly the marker's top; further frames must neither
  // sink it nor bounce it.
  r.step(5);
  EXPECT_EQ(r.first<objM2Bloco1>()->y, 180);
}

TEST(GravityBlock, FallsFasterEachFrameWithoutACapUntilItRestsOnAMarker) {
  // The weight's box is 64 high, from 100; the marker starts 150 below it.
  Factory r("M2L25",
            factory().object("objM2Bloco3", 700, 100).rect("objPortaLimit", 690, 314, 80, 16));
  auto* w = r.first<objM2Bloco3>();
  G().nogravity = 0;
  // Speeds 0.5, 1, 1.5, 2, 2.5 ... walk out 1, 1, 2, 2, 3, 3, 4, 4 ... whole pixels.
  const double fell[] = {1,  2,  4,  6,  9,  12, 16,  20,  25,  30,  36,  42,
                         49, 56, 64, 72, 81, 90, 100, 110, 121, 132, 144, 150};
  // The last of the 24 steps is cut short: speed 12 would carry the weight from 144 to 156, but
  // its bottom starts at 164 and the marker at 314, which leaves 150.
  for (double f : fell) {
    r.step();
    EXPECT_EQ(w->y, 100 + f);
  }
  EXPECT_EQ(w->vspd, 0) << "stopped by the marker";
  r.step();
  EXPECT_EQ(w->vspd, 0);
  EXPECT_EQ(w->grav, 0);
  EXPECT_EQ(w->y, 250);
}

// Four frames fall 1 + 1 + 2 + 2 = 6 pixels, to 106. The field stops the movement but leaves vspd
// at 2, so the next fall starts at 2.5 and covers 3 whole pixels, to 109.
TEST(GravityBlock, TheFieldHoldsItAndItFallsOnWithItsSpeedPlusAHalf) {
  Factory r("M2L25", factory().object("objM2Bloco3", 700, 100));
  auto* w = r.first<objM2Bloco3>();
  G().nogravity = 0;
  r.step(4);  // speed 2
  G().nogravity = 1;
  r.step(10);
  EXPECT_EQ(w->y, 106);
  EXPECT_EQ(w->vspd, 2);
  EXPECT_EQ(w->frame(), 0);
  G().nogravity = 0;
  r.step();
  EXPECT_EQ(w->vspd, 2.5);
  EXPECT_EQ(w->y, 109);
  // Frozen while falling: it holds, and a thaw gives back its speed and gravity.
  G().pause = 1;
  r.step(5);
  EXPECT_EQ(w->y, 109);
  G().pause = 0;
  r.step();
  // Only the one thawed frame adds its half; the five frozen frames add nothing.
  EXPECT_EQ(w->vspd, 3);
  EXPECT_EQ(w->y, 112);
}

TEST(GravityBlock, WithNoMarkerUnderItItFallsOutOfTheRoomAndIsGone) {
  // An open pit under the weight: no floor, no marker.
  std::vector<std::string> rows(kCellsHigh, "W" + std::string(kCellsWide - 2, '.') + "W");
  // The floor covers only the first 20 columns, up to x 640: enough for the hero at 300, while the
  // weight at 900 has nothing below it.
  rows.back() = std::string(20, '#') + std::string(kCellsWide - 20, '.');
  MapBuilder m(rows);
  m.legend('#', "obj_block").legend('W', "objWallJump").object("objM2Bloco3", 900, 100);
  Factory r("M2L25", m, 300);
  G().nogravity = 0;
  r.step(28);  // 1, 1, 2, 2 ... 14, 14: 210 pixels down, still in the 384-high room
  ASSERT_EQ(r.count<objM2Bloco3>(), 1);
  EXPECT_EQ(r.first<objM2Bloco3>()->y, 100 + 210);
  // Steps of 15, 15, 16, 16 and 17 take it from 310 to 389; after four it is at 372, still above
  // the edge at 384, so the fifth is the one that removes it.
  r.step(5);  // its top passes the room's bottom edge
  EXPECT_EQ(r.count<objM2Bloco3>(), 0);
}

TEST(MagnetField, InTheLateFieldLevelSwitchingTheFieldOnBringsTheSawTriggerIn) {
  MapBuilder m = factory();
  m.object("objM2SerraMexida2", 600, 100).rect("objSerrasMTrigger2", 128, kFloorTop - 32, 32, 32);
  // M2L29 starts with the field off, which keeps trigger 2 out of play, so five frames of standing
  // on it do nothing. Once the switch brings it back, the hero's existing overlap is enough to
  // start the saw in the next step.
  FieldRoom r("M2L29", m, 144);  // the hero waits on the trigger
  r.step(5);
  EXPECT_EQ(r.first<objM2SerraMexida2>()->vspd, 0);
  r.touchDual();
  r.step();
  EXPECT_EQ(r.first<objM2SerraMexida2>()->vspd, 5);
}
