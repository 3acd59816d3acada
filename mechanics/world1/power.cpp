/*
 * Cuts a group of electric barriers while its switch is pressed and darkens the scene to match. A
 * press takes the barriers out of play and arms the warning sound; the release puts them back.
 * Each switch reads the other's active to choose among three skyline images, but writes only its
 * own field of the veil, from which onDraw() counts its layers.
 */
#include "mechanics/world1/power.h"

#include "core/flow.h"
#include "core/hero.h"
#include "core/solids.h"
#include "engine/room.h"

namespace tarnel {

// Both numbers count frames from the press: in M1L21 the power is off for 150 frames and the
// warning sounds at 90, leaving 60.
const RoomTable<PowerTimes>& switch1Times() {
  static const RoomTable<PowerTimes> table{
      {"M1L21", {150, 90}},  {"M1L22", {380, 320}}, {"M1L23", {300, 240}},   {"M1L24", {550, 490}},
      {"M1L25", {520, 460}}, {"M1L26", {550, 490}}, {"M1L27", {1100, 1040}}, {"M1L28", {1000, 940}},
      {"M1L29", {115, 55}},  {"M1L30", {300, 240}},
  };
  return table;
}

// The rooms listed here also decide isTwoSwitchRoom(), so a new row makes switch 1 take switch 2
// into account when it picks the skyline.
const RoomTable<PowerTimes>& switch2Times() {
  static const RoomTable<PowerTimes> table{
      {"M1L23", {170, 110}}, {"M1L24", {560, 500}}, {"M1L25", {160, 100}},
      {"M1L27", {530, 470}}, {"M1L29", {900, 840}}, {"M1L30", {430, 370}},
  };
  return table;
}

namespace {

// The far skyline (background layer 0) as bright as the power that is on.
void showPower(engine::Room& room, const char* image) {
  if (room.backgrounds().empty()) return;
  room.backgrounds()[0].image = room.game().sprite(image);
}

bool isTwoSwitchRoom(const engine::Room& room) {
  return switch2Times().has(room.name());
}

double switchActive(engine::Room& room, const engine::Kind& kind) {
  // The cast is unchecked: kind must name a TimedSwitch.
  engine::Instance* s = room.first(kind);
  return s ? static_cast<TimedSwitch*>(s)->active : 0;  // no switch there reads as idle
}

// The member pointer picks which switch's field is written, so one switch can't clear the other's
// layer.
void setVeil(engine::Room& room, double objM1LightsOut::*layer, double value) {
  room.each<objM1LightsOut>([&](objM1LightsOut& veil) { veil.*layer = value; });
}

}  // namespace

void objM1Electric::onCreate() {
  imageSpeed = 0.5;
  imageIndex = game().random().real(2);
}

// ---- both switches ----------------------------------------------------------------------

std::optional<int> PowerSwitch::pressTime() const {
  // armWarning() reads the same row without a test, so pressed() counts on a row having been found
  // here.
  if (const PowerTimes* t = times().here()) return t->time;
  return std::nullopt;
}

void PowerSwitch::timer1() {
  game().audio().playSound("sndElecon", 2);
}

// ---- switch 1 ---------------------------------------------------------------------------

const RoomTable<PowerTimes>& objM1Switch::times() const {
  return switch1Times();
}

void objM1Switch::onAnyTouch() {
  setVeil(room(), &objM1LightsOut::active, 1);
}

void objM1Switch::pressed() {
  room().deactivate<objM1Electric>();
  armWarning();
  // In M1L23 an active switch 2 makes this true and the skyline dark; M1L21 has no row for switch
  // 2, so there it is dim at most.
  const bool both =
      isTwoSwitchRoom(room()) && switchActive(room(), engine::kindOf<objM1Switch2>()) == 1;
  showPower(room(), both ? "backM1Dark" : "backM1Dim");
}

void objM1Switch::released() {
  // Looks only at the other switch, since this one's power is coming back: one still active leaves
  // the skyline dim, otherwise it is fully lit.
  const bool other =
      isTwoSwitchRoom(room()) && switchActive(room(), engine::kindOf<objM1Switch2>()) == 1;
  showPower(room(), other ? "backM1Dim" : "backM1Lit");
  room().activate<objM1Electric>();
  setVeil(room(), &objM1LightsOut::active, 0);
}

// ---- switch 2 ---------------------------------------------------------------------------

const RoomTable<PowerTimes>& objM1Switch2::times() const {
  return switch2Times();
}

void objM1Switch2::onAnyTouch() {
  // Sets the field to 1 rather than adding to it, so repeated touches don't deepen the veil.
  setVeil(room(), &objM1LightsOut::active1, 1);
  const bool first = switchActive(room(), engine::kindOf<objM1Switch>()) == 1;
  showPower(room(), first ? "backM1Dark" : "backM1Dim");
}

void objM1Switch2::pressed() {
  room().deactivate<objM1Electric2>();
  armWarning();
}

void objM1Switch2::released() {
  const bool first = switchActive(room(), engine::kindOf<objM1Switch>()) == 1;
  showPower(room(), first ? "backM1Dim" : "backM1Lit");
  room().activate<objM1Electric2>();
  setVeil(room(), &objM1LightsOut::active1, 0);
}

// ---- the veil ---------------------------------------------------------------------------

void objM1LightsOut::onDraw() {
  engine::Draw& d = game().draw();
  const engine::View& v = room().view();
  // Each comparison counts as 0 or 1. With ordinary blending, two layers at alpha 0.1 leave 0.9 x
  // 0.9 = 0.81 of the brightness.
  const int layers = (active == 1) + (active1 == 1);
  d.colour = engine::kBlack;
  d.alpha = 0.1;
  for (int i = 0; i < layers; ++i) d.rect(v.x, v.y, v.x + v.w, v.y + v.h);
  // The draw state is shared, so white and full alpha are put back for whatever draws next.
  d.colour = engine::kWhite;
  d.alpha = 1;
}

TARNEL_SETUP(objM1Electric) {
  k.sprite("sprtM1Electric").family<objHazard>();
}
TARNEL_SETUP(objM1Electric2) {
  k.sprite("sprtM1Electric2").family<objHazard>();
}
TARNEL_SETUP(objM1Switch) {
  // Both switches use this sprite: idleFrame() shows frame 0 or 1 to tell them apart, and a
  // pressed one shows frame 2.
  k.sprite("sprtM1Switch").onContact<objPlayer>(&objM1Switch::touched);
}
TARNEL_SETUP(objM1Switch2) {
  k.sprite("sprtM1Switch").onContact<objPlayer>(&objM1Switch2::touched);
}
TARNEL_SETUP(objM1LightsOut) {
  k.depth(layer::kLevelVeil);
}

}  // namespace tarnel
