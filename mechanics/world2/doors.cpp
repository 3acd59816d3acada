/*
 * Moves coloured doors between limit markers at the command of timed switches. A switch looks up
 * its room's row by colour and writes a speed into each matching door, one speed at the press and
 * an opposite one at the release. The doors then move themselves in onStep() until a marker stops
 * them, so no switch tracks a door's position. The first switch can also take a block or zone out
 * of play, or bring it back, at room start, press and release.
 */
#include "mechanics/world2/doors.h"

#include "core/hero.h"
#include "core/hero_markers.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/markers.h"

namespace tarnel {

// ---- doors ------------------------------------------------------------------------------

void M2Door::onCreate() {
  imageSpeed = 0;
  // Colours 1 to 3 map to frames 0 to 2 of the shared door sprite, and the zero imageSpeed holds
  // that frame.
  imageIndex = colour() - 1;
  hspd = vspd = 0;
  savingstats.reset();
}

void M2Door::onStep() {
  // A true result skips the move. The order of the two pointers matters: hspdtemp() and vspdtemp()
  // read the saved speeds back as slots 0 and 1.
  if (savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd})) return;
  stepToLimits(*this, hspd, vspd, engine::kindOf<objPortaLimit>(), AtLimit::Stop);
}

// ---- the level tables -------------------------------------------------------------------

const RoomTable<DoorRow>& doorRows(int colour) {
  constexpr Axis H = Axis::Horizontal, V = Axis::Vertical;
  // The sign gives the direction, and press and back are opposite in every row. In M2L7 the doors
  // go up at 6 for the press and come down at 2 after 80 frames, so the same distance takes three
  // times as long.
  static const RoomTable<DoorRow> switch1{
      {"M2L7", {80, V, -6, 2}},    {"M2L8", {860, V, -6, 2}},   {"M2L9", {1500, H, -6, 2}},
      {"M2L10", {80, V, -6, 2}},   {"M2L11", {530, V, 6, -2}},  {"M2L14", {170, H, -6, 7}},
      {"M2L15", {210, H, -6, 7}},  {"M2L17", {480, V, 6, -2}},  {"M2L18", {290, V, -6, 2}},
      {"M2L19", {360, H, 6, -7}},  {"M2L20", {900, V, 6, -2}},  {"M2L21", {450, H, 6, -2}},
      {"M2L23", {360, H, -6, 7}},  {"M2L24", {80, H, -6, 7}},   {"M2L26", {120, V, -6, 2}},
      {"M2L27", {600, V, -6, 2}},  {"M2L28", {1300, V, -6, 2}}, {"M2L29", {600, H, 6, -7}},
      {"M2L30", {1100, V, -6, 2}},
  };
  static const RoomTable<DoorRow> switch2{
      {"M2L8", {60, H, 6, -2}},    {"M2L9", {370, H, 6, -2}},  {"M2L10", {80, H, 6, -7}},
      {"M2L11", {40, V, -7, 9}},   {"M2L12", {160, V, -7, 9}}, {"M2L13", {500, V, -7, 9}},
      {"M2L14", {100, H, -7, 7}},  {"M2L15", {80, H, -6, 7}},  {"M2L17", {60, H, -6, 7}},
      {"M2L18", {560, V, -6, 9}},  {"M2L20", {200, H, 6, -2}}, {"M2L24", {900, H, -7, 7}},
      {"M2L26", {1200, V, -7, 9}}, {"M2L27", {800, H, 7, -7}}, {"M2L29", {600, V, 7, -9}},
  };
  static const RoomTable<DoorRow> switch3{
      {"M2L9", {200, V, -6, 2}},  {"M2L10", {60, H, -6, 7}},  {"M2L11", {60, V, -7, 8}},
      {"M2L13", {80, V, -7, 8}},  {"M2L14", {170, H, -6, 7}}, {"M2L25", {500, V, -7, 8}},
      {"M2L27", {700, H, 7, -7}},
  };
  // Any colour other than 1 or 2 gets the third table.
  return colour == 1 ? switch1 : colour == 2 ? switch2 : switch3;
}

const RoomTable<FirstSwitchExtra>& firstSwitchExtras() {
  using R = Reach;
  // The three moments are independent, so a change can be lasting: in M2L21 the zone starts out of
  // play, comes in at the press and stays, while in M2L23 the press removes it for good. Only
  // M2L19 acts on the block.
  static const RoomTable<FirstSwitchExtra> table{
      {"M2L15", {false, R::Nothing, R::OutOfPlay, R::BackInPlay}},
      {"M2L19", {true, R::Nothing, R::OutOfPlay, R::BackInPlay}},
      {"M2L21", {false, R::OutOfPlay, R::BackInPlay, R::Nothing}},
      {"M2L23", {false, R::Nothing, R::OutOfPlay, R::Nothing}},
      {"M2L29", {false, R::Nothing, R::Nothing, R::BackInPlay}},
  };
  return table;
}

// ---- switches ---------------------------------------------------------------------------

std::optional<int> M2DoorSwitch::pressTime() const {
  if (const DoorRow* row = doorRows(colour()).here()) return row->time;
  return std::nullopt;
}

int M2DoorSwitch::sendDoors(double speed) {
  // The row is used without a test, so a press or release must happen only in a room listed for
  // this colour.
  const DoorRow* row = doorRows(colour()).here();
  int reached = 0;
  room().each<M2Door>([&](M2Door& door) {
    if (door.colour() != colour()) return;
    (row->axis == Axis::Horizontal ? door.hspd : door.vspd) = speed;
    // Counts the doors for objM2Switch1::released(), which repeats its extra that many times.
    ++reached;
  });
  return reached;
}

void M2DoorSwitch::pressed() {
  sendDoors(doorRows(colour()).here()->press);
}
void M2DoorSwitch::released() {
  sendDoors(doorRows(colour()).here()->back);
}

namespace {

void reach(engine::Room& room, const FirstSwitchExtra& extra, Reach what) {
  const engine::Kind& target =
      extra.block ? engine::kindOf<objBlockPlayer>() : engine::kindOf<objNoWallGrabTemp>();
  // Reach::Nothing matches neither test and leaves the target as it is.
  if (what == Reach::OutOfPlay) room.deactivate(target);
  if (what == Reach::BackInPlay) room.activate(target);
}

}  // namespace

void objM2Switch1::onRoomStart() {
  // M2L21 is the one row with something to do at this moment.
  if (const FirstSwitchExtra* extra = firstSwitchExtras().here())
    reach(room(), *extra, extra->atCreation);
}

void objM2Switch1::pressed() {
  // This override replaces the shared press, so the doors would stay still without the call.
  M2DoorSwitch::pressed();
  if (const FirstSwitchExtra* extra = firstSwitchExtras().here())
    reach(room(), *extra, extra->atPress);
}

// The return extra goes with the doors: once for each door sent back, so not at all in a
// room without a door of this colour.
void objM2Switch1::released() {
  // Calls sendDoors() directly instead of the base released(), which drops the count needed below.
  const int doors = sendDoors(doorRows(colour()).here()->back);
  const FirstSwitchExtra* extra = firstSwitchExtras().here();
  for (int i = 0; extra && i < doors; ++i) reach(room(), *extra, extra->atReturn);
}

// ---- kinds ------------------------------------------------------------------------------

TARNEL_SETUP(objM2Porta1) {
  k.sprite("sprtM2Porta").family<objPortas>();
}
TARNEL_SETUP(objM2Porta2) {
  k.sprite("sprtM2Porta").family<objPortas>();
}
TARNEL_SETUP(objM2Porta3) {
  k.sprite("sprtM2Porta").family<objPortas>();
}
TARNEL_SETUP(objBlockPlayer) {
  k.sprite("sprtBlockPlayer").inert();
}
TARNEL_SETUP(objM2Switch1) {
  // The three switches share this sprite too: idle frames 0 to 2 follow the colour, and frame 5
  // shows any of them pressed.
  k.sprite("sprtM2Switch").onContact<objPlayer>(&objM2Switch1::touched);
}
TARNEL_SETUP(objM2Switch2) {
  k.sprite("sprtM2Switch").onContact<objPlayer>(&objM2Switch2::touched);
}
TARNEL_SETUP(objM2Switch3) {
  k.sprite("sprtM2Switch").onContact<objPlayer>(&objM2Switch3::touched);
}

}  // namespace tarnel
