/*
 * Runs the archers, their arrows and the leapers that turn into archers. One alarm drives an
 * archer: it is set at creation from archerStarts or later by a trigger, and each shot sets it
 * again from archerPeriods. An arrow finds its own speed by room when it is created. A leaper
 * waits for its trigger, follows a path and is replaced at the end by an archer, which then starts
 * from the same tables.
 */
#include "mechanics/world3/archers.h"

#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/debris.h"

namespace tarnel {

// ---- level tables ----------------------------------------------------------------------

const RoomTable<ArcherStart>& archerStarts(int archer) {
  // Rooms listed here have archers that shoot unprompted. In M3L26 the first shot comes after 20
  // frames and, by archerPeriods, the next ones 50 apart.
  static const RoomTable<ArcherStart> first{
      {"M3L6", {1, false}},  {"M3L7", {10, false}},  {"M3L8", {1, true}},
      {"M3L10", {10, true}}, {"M3L26", {20, false}},
  };
  static const RoomTable<ArcherStart> second{{"M3L18", {1, true}}};
  return archer == 1 ? first : second;
}

// Read only after a shot, so a period alone never starts an archer; a start row or a trigger must
// set the first alarm.
const RoomTable<int>& archerPeriods(int archer) {
  static const RoomTable<int> first{
      {"M3L7", 10}, {"M3L23", 10},                                               //
      {"M3L6", 20},                                                              //
      {"M3L8", 50}, {"M3L13", 50}, {"M3L15", 50}, {"M3L21", 50}, {"M3L26", 50},  //
      {"M3L9", 80}, {"M3L10", 80}, {"M3L18", 80}, {"M3L25", 80},
  };
  static const RoomTable<int> second{{"M3L9", 50}, {"M3L18", 50}, {"M3L13", 60}};
  return archer == 1 ? first : second;
}

// The sign is the direction: in M3L13 plain arrows fly right at 12 and left arrows left at -12.
const RoomTable<double>& arrowSpeeds(bool left) {
  static const RoomTable<double> arrows{
      {"M3L6", 7},   {"M3L9", 7},                                                  //
      {"M3L7", -7},                                                                //
      {"M3L8", -12}, {"M3L10", -12},                                               //
      {"M3L13", 12}, {"M3L15", 12},  {"M3L18", 12}, {"M3L21", 12}, {"M3L23", 12},  //
      {"M3L25", 12}, {"M3L26", 12},
  };
  static const RoomTable<double> leftArrows{{"M3L13", -12}, {"M3L18", -12}};
  return left ? leftArrows : arrows;
}

// These must be the rooms that have a row for left arrows in arrowSpeeds; an objSetaLeft made
// elsewhere would be given no speed.
const RoomList& archer2ShootsLeft() {
  static const RoomList rooms{"M3L13", "M3L18"};
  return rooms;
}

const RoomTable<ArcherStart>& objM3Archer::starts() const {
  return archerStarts(1);
}
const RoomTable<ArcherStart>& objM3Archer2::starts() const {
  return archerStarts(2);
}
const RoomTable<int>& objM3Archer::periods() const {
  return archerPeriods(1);
}
const RoomTable<int>& objM3Archer2::periods() const {
  return archerPeriods(2);
}
const RoomTable<double>& objM3SetaDir::speeds() const {
  return arrowSpeeds(false);
}
const RoomTable<double>& objSetaLeft::speeds() const {
  return arrowSpeeds(true);
}

// Serves twice: a row makes objM3Trigger count as in use in the room, and its value is the wait
// before the first shot.
const RoomTable<int>& archerTriggerDelays() {
  static const RoomTable<int> table{
      {"M3L18", 30}, {"M3L23", 30},  //
      {"M3L9", 1},   {"M3L13", 1},  {"M3L15", 1}, {"M3L21", 1}, {"M3L25", 1},
  };
  return table;
}

const RoomTable<int>& archer2TriggerDelays() {
  static const RoomTable<int> table{{"M3L9", 1}, {"M3L13", 30}};
  return table;
}

// The rooms with the leftward path are the ones in leaperMirrored, so a leaper faces the way it
// jumps; keep the two in step.
const RoomTable<std::string>& leapPaths() {
  static const RoomTable<std::string> table{
      {"M3L6", "pathIndioJumpRight"}, {"M3L26", "pathIndioJumpRight"},
      {"M3L8", "pathIndioJumpLeft"},  {"M3L10", "pathIndioJumpLeft"},
      {"M3L18", "pathIndioJumpLeft"},
  };
  return table;
}

// Null means that the leaper stays a leaper. Every room with a leap path has an archer kind here.
const engine::Kind* leaperBecomes(const std::string& room) {
  static const RoomList first{"M3L6", "M3L8", "M3L10", "M3L26"};
  if (first.has(room)) return &engine::kindOf<objM3Archer>();
  if (room == "M3L18") return &engine::kindOf<objM3Archer2>();
  return nullptr;
}

// The archers that take over in these rooms are mirrored by archerStarts as well, so the figure
// does not turn round at the change.
const RoomList& leaperMirrored() {
  static const RoomList rooms{"M3L8", "M3L10", "M3L18"};
  return rooms;
}

// ---- archers ---------------------------------------------------------------------------

void Archer::onCreate() {
  imageSpeed = 1;
  if (const ArcherStart* s = starts().here()) {
    alarm[0] = s->delay;
    if (s->mirrored) imageXscale = -1;
  }
}

// A freeze holds the shot timer together with the animation, so the wait goes on afterwards from
// where it stopped.
void Archer::onStep() {
  savingalarm.obey(*this, freeze::animated(freeze::timers(freeze::timer(0)), 1));
}

void Archer::onAlarm(int n) {
  if (n != 0) return;
  shoot();
  soundInRange(*this, "sndSeta", kShotRange, 1);
  // Without a period in this level the archer shoots once per start and then waits.
  if (const int* period = periods().here()) alarm[0] = *period;
}

// The arrow starts at the archer's own position and needs nothing more from it, as Arrow::onCreate
// looks up the speed.
void objM3Archer::shoot() {
  room().create<objM3SetaDir>(x, y);
}

// In M3L9 this archer shoots the same plain arrow as the first kind; in M3L13 and M3L18 it shoots
// the left one.
void objM3Archer2::shoot() {
  if (archer2ShootsLeft().here())
    room().create<objSetaLeft>(x, y);
  else
    room().create<objM3SetaDir>(x, y);
}

// An archer dies by touching an objM3Block: a dead figure is put in its place and the archer
// removed, which ends its shooting too.
void Archer::blockContact(engine::Instance&) {
  game().audio().playSound("sndIndioMorte", 2);
  room().create<objArcherDead>(x, y);
  destroy();
}

// Stopping the alarm is enough to end the shooting, because the next shot is only ever set from
// the one before.
void Archer::silence() {
  setSprite("sprtM3ArcherP");
  imageIndex = 0;
  alarm[0] = -1;
}

// ---- arrows ----------------------------------------------------------------------------

namespace {
// An arrow's freeze holds its engine speed alone.
constexpr PauseFreeze::Plan kArrowFreeze{0, true, false, false, false};
}  // namespace

// Uses the engine's `hspeed`, not a speed field of its own, so no step code here has to move the
// arrow.
void Arrow::onCreate() {
  if (const double* s = speeds().here()) hspeed = *s;
}

void Arrow::onStep() {
  savingstats.obey(*this, kArrowFreeze);
}

void Arrow::onEndStep() {
  faceMotion(*this);
}

// Blocks, both wall kinds and the hero all end here; what was hit makes no difference.
void Arrow::broken(engine::Instance&) {
  destroy();
}

// ---- leaper ----------------------------------------------------------------------------

void objIndioJump::onCreate() {
  imageSpeed = 1;
  if (leaperMirrored().here()) imageXscale = -1;
}

// The change needs both `transform` at 1 and the path run to its end, position 1. In M3L6 the new
// objM3Archer then appears where the leaper landed, shoots after 1 frame and every 20 from then
// on.
void objIndioJump::onStep() {
  if (savetemp.obey(*this, freeze::animated(freeze::kPathSpeed, 1))) return;
  const engine::Kind* becomes = leaperBecomes(room().name());
  if (becomes && engine::approx(transform, 1) && engine::atLeast(pathPosition, 1)) {
    room().create(*becomes, x, y);
    destroy();
    // Clears the condition so that the test above cannot hold a second time.
    transform = 0;
  }
}

// PathEnd::Stop leaves the leaper at the end of the path, which is where onStep looks for it.
void objIndioJump::leap(const std::string& pathName) {
  game().audio().playSound("sndIndio", 1);
  pathStart(room().path(pathName), kLeapSpeed, engine::PathEnd::Stop, true);
}

// ---- triggers --------------------------------------------------------------------------

bool objM3Trigger::inTable() const {
  return archerTriggerDelays().here() != nullptr;
}
void objM3Trigger::fire() {
  // Read without a null check, so fire() must run only where inTable() is true.
  const int delay = *archerTriggerDelays().here();
  // Overwrites whatever was left on the alarm: in M3L18 every objM3Archer shoots 30 frames after
  // the touch, then every 80.
  room().each<objM3Archer>([&](objM3Archer& a) { a.alarm[0] = delay; });
}

bool objM3Trigger2::inTable() const {
  return archer2TriggerDelays().here() != nullptr;
}
void objM3Trigger2::fire() {
  const int delay = *archer2TriggerDelays().here();
  room().each<objM3Archer2>([&](objM3Archer2& a) { a.alarm[0] = delay; });
}

// Silences the first archer kind only; the second has its own trigger, so in a room with both they
// can be stopped apart.
void objArcherTR::fire() {
  room().each<objM3Archer>([](objM3Archer& a) { a.silence(); });
}
void objArcherTR2::fire() {
  room().each<objM3Archer2>([](objM3Archer2& a) { a.silence(); });
}

bool objM3ArcherTrigger::inTable() const {
  return leapPaths().here() != nullptr;
}
// One touch sends every leaper of the room along the same named path.
void objM3ArcherTrigger::fire() {
  const std::string leap = *leapPaths().here();
  room().each<objIndioJump>([&](objIndioJump& j) { j.leap(leap); });
}

// ---- kinds -----------------------------------------------------------------------------

TARNEL_SETUP(objM3Archer) {
  k.sprite("sprtM3Archer").onContact<objM3Block>(&objM3Archer::blockContact);
}
TARNEL_SETUP(objM3Archer2) {
  k.sprite("sprtM3Archer2").onContact<objM3Block>(&objM3Archer2::blockContact);
}
// A macro because each contact needs a member pointer of the kind itself. Arrows belong to the
// hazard family and also break on the hero they hit.
#define TARNEL_ARROW_SETUP(Name)               \
  TARNEL_SETUP(Name) {                         \
    k.sprite("sprtM3Seta")                     \
        .family<objHazard>()                   \
        .onContact<obj_block>(&Name::broken)   \
        .onContact<objWallJump>(&Name::broken) \
        .onContact<objWallDown>(&Name::broken) \
        .onContact<objPlayer>(&Name::broken);  \
  }
TARNEL_ARROW_SETUP(objM3SetaDir)
TARNEL_ARROW_SETUP(objSetaLeft)
#undef TARNEL_ARROW_SETUP
TARNEL_SETUP(objIndioJump) {
  k.sprite("sprtIndioJump");
}
TARNEL_SETUP(objM3Trigger) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3Trigger::touched);
}
TARNEL_SETUP(objM3Trigger2) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3Trigger2::touched);
}
TARNEL_SETUP(objArcherTR) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objArcherTR::touched);
}
TARNEL_SETUP(objArcherTR2) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objArcherTR2::touched);
}
TARNEL_SETUP(objM3ArcherTrigger) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objM3ArcherTrigger::touched);
}

}  // namespace tarnel
