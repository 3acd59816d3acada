/*
 * Spins and moves three sorts of saw. A static saw just turns; a moving saw waits at speed 0 until
 * startGroup writes a speed into it, and its step then bounces it between markers; a path saw
 * looks up its row by object name at creation and rides from then on. For moving saws two tables
 * work together: sawStarts says which trigger gives which speed, sawAxes which speed the step
 * uses, so both must name the same axis for a room.
 */
#include "mechanics/world2/saws.h"

#include <cmath>

#include "core/hero.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/markers.h"

namespace tarnel {

namespace {
constexpr double kIdleSpin = 40;  // a moving saw waiting for its trigger
// Static saws have this from creation, moving saws once trigger 1 has fired.
constexpr double kFastSpin = 130;
constexpr double kPathSpin = 60;  // path saws turn the other way
}  // namespace

// fmod keeps the sign, so a saw turning clockwise holds a negative angle: -350 turned by -130
// gives -480, stored as -120.
void spinImage(engine::Instance& self, double degrees) {
  self.imageAngle = std::fmod(self.imageAngle + degrees, 360.0);
}

// ---- static saw ------------------------------------------------------------------------

void objSerra::onCreate() {
  rot = kFastSpin;
}

// It spins on through a freeze: a static saw holds nothing a freeze could stop.
void objSerra::onStep() {
  spinImage(*this, -rot);
}

// ---- moving saws -----------------------------------------------------------------------

const RoomTable<Axis>& sawAxes(int group) {
  constexpr Axis H = Axis::Horizontal, V = Axis::Vertical;
  static const RoomTable<Axis> group1{
      {"M2L11", H}, {"M2L12", H}, {"M2L13", H}, {"M2L15", H}, {"M2L17", H},
      {"M2L18", H}, {"M2L19", H}, {"M2L21", H}, {"M2L22", H}, {"M2L23", H},
      {"M2L25", H}, {"M2L28", H}, {"M2L29", H}, {"M2L27", V}, {"M2L30", V},
  };
  static const RoomTable<Axis> group2{
      {"M2L11", H}, {"M2L17", H}, {"M2L18", H}, {"M2L19", H}, {"M2L22", H},
      {"M2L12", V}, {"M2L20", V}, {"M2L21", V}, {"M2L25", V}, {"M2L27", V},
      {"M2L28", V}, {"M2L29", V}, {"M2L30", V},
  };
  return group == 1 ? group1 : group2;
}

// The row's trigger number lets the two groups of one room start apart: in M2L18 trigger 1 sends
// group 2 off at 5, and trigger 2 does the same for group 1. A negative speed, as in M2L22, starts
// the saw to the left.
const RoomTable<SawStart>& sawStarts(int group) {
  constexpr Axis H = Axis::Horizontal, V = Axis::Vertical;
  static const RoomTable<SawStart> group1{
      {"M2L11", {1, H, 7}}, {"M2L12", {1, H, 4}}, {"M2L13", {1, H, 4}},       {"M2L15", {1, H, 7}},
      {"M2L17", {2, H, 2}}, {"M2L18", {2, H, 5}}, {"M2L19", {1, H, 7, true}}, {"M2L21", {1, H, 6}},
      {"M2L22", {1, H, 6}}, {"M2L23", {1, H, 4}}, {"M2L25", {1, H, 7, true}}, {"M2L27", {1, V, 6}},
      {"M2L28", {1, H, 4}}, {"M2L29", {1, H, 6}}, {"M2L30", {1, V, 5}},
  };
  static const RoomTable<SawStart> group2{
      {"M2L11", {1, H, 5}}, {"M2L12", {1, V, 5}},        {"M2L17", {1, H, 5}},
      {"M2L18", {1, H, 5}}, {"M2L19", {1, H, 10, true}}, {"M2L20", {1, V, 5}},
      {"M2L21", {1, V, 4}}, {"M2L22", {1, H, -3}},       {"M2L25", {1, V, 5}},
      {"M2L27", {2, V, 5}}, {"M2L28", {2, V, 7}},        {"M2L29", {2, V, 5}},
      {"M2L30", {2, V, 4}},
  };
  return group == 1 ? group1 : group2;
}

// At speed 0 the saw stays put but still turns, by the slow idle spin, wherever its group has an
// axis.
void M2MovingSaw::onCreate() {
  hspd = vspd = 0;
  rot = kIdleSpin;
  savingstats.reset();
}

void M2MovingSaw::onStep() {
  // Leaving here holds the spin as well as the movement, unlike a static saw or a path saw.
  if (savingstats.obey(*this, freeze::kOwnSpeeds, {&hspd, &vspd})) return;
  const Axis* axis = sawAxes(group()).here();
  if (!axis) return;
  // A reference, not a copy, so that a bounce that turns the speed round is kept in the saw's own
  // field for the next frame.
  double& s = *axis == Axis::Horizontal ? hspd : vspd;
  stepToLimit(*this, s, *axis, engine::kindOf<objPortaLimit>(), AtLimit::Bounce);
  spinImage(*this, -rot);
}

namespace {

// Gives every moving saw of a group the start speed of the room's row, if the row is
// this trigger's. Each saw draws its own direction where the row allows both.
void startGroup(engine::Room& room, int group, int trigger) {
  const SawStart* row = sawStarts(group).find(room.name());
  if (!row || row->trigger != trigger) return;
  room.each<M2MovingSaw>([&](M2MovingSaw& saw) {
    if (saw.group() != group) return;
    double s = row->speed;
    // Drawn inside the loop, so saws of one group may part: at speed 10 one leaves at +10 and
    // another at -10. A row without `eitherWay` stops before the draw and uses up no random
    // number.
    if (row->eitherWay && saw.game().random().range(1) == 1) s = -s;
    (row->axis == Axis::Horizontal ? saw.hspd : saw.vspd) = s;
  });
}

}  // namespace

// The fast spin goes to both groups, whatever their rows say. In M2L18 the group 1 saws therefore
// already spin at 130 while they still wait for trigger 2.
void objSerrasMTrigger1::fire() {
  startGroup(room(), 1, 1);
  startGroup(room(), 2, 1);
  room().each<M2MovingSaw>([](M2MovingSaw& saw) { saw.rot = kFastSpin; });
}

const RoomTable<bool>& trigger2WaitsForField() {
  static const RoomTable<bool> table{{"M2L29", true}};
  return table;
}

// Takes the trigger out of play in M2L29; objM2SwitchMag2 activates the kind again when it turns
// the field on.
void objSerrasMTrigger2::onCreate() {
  if (trigger2WaitsForField().here()) room().deactivate<objSerrasMTrigger2>();
}

// Saws started here keep their present spin: 40 if trigger 1 has not fired, 130 if it has.
void objSerrasMTrigger2::fire() {
  startGroup(room(), 1, 2);
  startGroup(room(), 2, 2);
}

// ---- path saws -------------------------------------------------------------------------

const std::map<std::string, PathSawRow>& pathSaws() {
  using engine::PathEnd;
  // Two saws can share a path and differ in speed: objM2L18SM1 and objM2L18SM3 ride the same one
  // at 8 and 11.
  static const std::map<std::string, PathSawRow> table{
      {"objM2L13SM1", {"M2L13", "pathM2L13Serra1", 4, PathEnd::Reverse}},
      {"objM2L13SM2", {"M2L13", "pathM2L13Serra2", 5, PathEnd::Reverse}},
      {"objM2L14SM1", {"M2L14", "pathM2L14SM1", 4, PathEnd::Reverse}},
      {"objM2L14SM2", {"M2L14", "pathM2L14SM2", 5.5, PathEnd::Restart}},
      {"objM2L14SM3", {"M2L14", "pathM2L14SM3", 5.5, PathEnd::Restart}},
      {"objM2L15SM1", {"M2L15", "pathM2L15SM1", 4, PathEnd::Reverse}},
      {"objM2L15SM2", {"M2L15", "pathM2L15SM2", 4, PathEnd::Restart}},
      {"objM2L18SM1", {"M2L18", "pathM2L18SM1", 8, PathEnd::Reverse}},
      {"objM2L18SM3", {"M2L18", "pathM2L18SM1", 11, PathEnd::Reverse}},
      {"objM2L18SM2", {"M2L18", "pathM2L18SM2", 8, PathEnd::Reverse}},
      {"objM2L18SM4", {"M2L18", "pathM2L18SM2", 13, PathEnd::Reverse}},
      {"objM2L19SM", {"M2L19", "pathM2L19SM", 6, PathEnd::Restart}},
  };
  return table;
}

void M2PathSaw::onCreate() {
  savingpath.reset();
  // at() throws when the name has no row, so a new path saw kind needs its entry in pathSaws as
  // well as its class and setup.
  const PathSawRow& row = pathSaws().at(kind().name());
  const engine::Path* p = room().path(row.path);
  // A path missing from the room stops the load with a message naming room, saw and path, instead
  // of starting a ride on null.
  if (!p)
    throw engine::LoadError("room " + room().name() + ": " + kind().name() + " rides path '" +
                            row.path + "', which the room does not draw");
  pathStart(p, row.speed, row.end, true);
}

// The spin comes first and goes on through a freeze; only the ride along the path stops.
void M2PathSaw::onStep() {
  spinImage(*this, kPathSpin);
  savingpath.obey(*this, freeze::kPathSpeed);
}

// ---- kinds -----------------------------------------------------------------------------

TARNEL_SETUP(objSerra) {
  k.sprite("sprtSerra").family<objHazard>();
}
TARNEL_SETUP(objM2SerraMexida1) {
  k.sprite("sprtM2SerraMexida").family<objHazard>();
}
TARNEL_SETUP(objM2SerraMexida2) {
  k.sprite("sprtM2SerraMexida").family<objHazard>();
}
TARNEL_SETUP(objSerrasMTrigger1) {
  k.sprite("sprtMarker").inert().invisible().onContact<objPlayer>(&objSerrasMTrigger1::touched);
}
TARNEL_SETUP(objSerrasMTrigger2) {
  k.sprite("sprtMarker").inert().invisible().onContact<objPlayer>(&objSerrasMTrigger2::touched);
}

// Each path saw is a kind of its own although all are set up alike, because the kind's name is the
// key to its row.
#define TARNEL_PATH_SAW_SETUP(Name)                  \
  TARNEL_SETUP(Name) {                               \
    k.sprite("sprtM2SerraPath").family<objHazard>(); \
  }
TARNEL_PATH_SAW_SETUP(objM2L13SM1)
TARNEL_PATH_SAW_SETUP(objM2L13SM2)
TARNEL_PATH_SAW_SETUP(objM2L14SM1)
TARNEL_PATH_SAW_SETUP(objM2L14SM2)
TARNEL_PATH_SAW_SETUP(objM2L14SM3)
TARNEL_PATH_SAW_SETUP(objM2L15SM1)
TARNEL_PATH_SAW_SETUP(objM2L15SM2)
TARNEL_PATH_SAW_SETUP(objM2L18SM1)
TARNEL_PATH_SAW_SETUP(objM2L18SM2)
TARNEL_PATH_SAW_SETUP(objM2L18SM3)
TARNEL_PATH_SAW_SETUP(objM2L18SM4)
TARNEL_PATH_SAW_SETUP(objM2L19SM)
#undef TARNEL_PATH_SAW_SETUP

}  // namespace tarnel
