/*
 * Lays out the level cards, shows their stars and leads a touch into a level. The room's name
 * decides the world, and the card's number decides the level and the place in the grid. Stars are
 * read at room start and only drawn afterwards. A touch starts the transition and a timer
 * together, and the timer's alarm changes the room.
 */
#include "menus/level_select.h"

#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "core/rooms.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "menus/menu_common.h"
#include "missions/progress.h"

namespace tarnel {

namespace {
constexpr double kRowY[3] = {129.5, 241, 352.5};
constexpr double kSide = 62;

// Gives 0 for a room that is not a level select; callers test for it before using the world.
int worldHere(const engine::Instance& self) {
  const Screen* s = screen(self.room().name());
  return s && s->kind == RoomKind::LevelSelect ? s->world : 0;
}
}  // namespace

double LevelCard::cardX(int n) {
  // The column repeats every ten cards: card 10 lies at 12 + 88 * 9 = 804 in the design frame, and
  // card 11 is back at 12.
  return designX(12 + 88 * ((n - 1) % 10));
}
double LevelCard::cardY(int n) {
  // Integer division picks the row: card 10 gives 0, card 11 gives 1 (y 241). The remainder keeps
  // the index within the three rows.
  return kRowY[((n - 1) / 10) % 3];
}
double LevelCard::cardSide() {
  return kSide * designScale();
}

std::string LevelCard::level() const {
  const int world = worldHere(*this);
  return world ? levelRoom(world, number()) : "";
}

int LevelCard::overlayFrame(double stars) {
  const double whole = std::round(stars);
  // A sum of 2 gives frame 2; 2.5 is not close to a whole number and 4 is out of range, so both
  // give -1 and onDraw leaves the overlay out.
  if (!engine::approx(stars, whole) || whole < 0 || whole > 3) return -1;
  return static_cast<int>(whole);
}

void LevelCard::onCreate() {
  x = cardX(number());
  y = cardY(number());
  starstotal = 0;
  pressed = 0;
}

void LevelCard::onRoomStart() {
  const int world = worldHere(*this);
  if (!world) return;
  const auto stars = progress::readLevelStars(world, number());
  starstotal = stars[0] + stars[1] + stars[2];
}

engine::Box LevelCard::touchArea() const {
  return stretchedBox(x, y, cardSide(), cardSide());
}

void LevelCard::onTouch() {
  const int world = worldHere(*this);
  if (!world) return;
  if (world == 1 && number() == 1) {
    // The story comes first, on every visit; its own button leads on into the level.
    menuClick(*this);
    game().gotoRoom("MenuM1Intro");
    return;
  }
  // A second touch during the transition would otherwise restart the timer and create another
  // transition.
  if (pressed != 0) return;
  const std::string target = level();
  // Tested before pressed is set, so a card whose room is missing still responds to later touches.
  if (!game().roomExists(target)) {
    std::fprintf(stderr, "tarnel: %s: no room %s to enter\n", room().name().c_str(),
                 target.c_str());
    return;
  }
  menuClick(*this);
  pressed = 1;
  alarm[kTimer] = kTransitionRoomChange;
  room().create<objDeathTransition>(x, y);
}

void LevelCard::onAlarm(int n) {
  if (n == kTimer) game().gotoRoom(level());
}

void LevelCard::onDraw() {
  engine::Draw& d = game().draw();
  const double side = cardSide();
  // The card number is used directly as the frame, so card 1 shows frame 1, not frame 0.
  d.spriteStretched(game().sprite("sprtNiveisCity"), number(), x, y, side, side);
  const int stars = overlayFrame(starstotal);
  if (stars >= 0) d.spriteStretched(game().sprite("sprtStars"), stars, x, y, side, side);
}

#define TARNEL_LEVEL_CARD_SETUP(n)          \
  TARNEL_SETUP(objLevel##n) {               \
    k.sprite("sprtNiveisCity").touchable(); \
  }
TARNEL_LEVEL_CARD_SETUP(1)
TARNEL_LEVEL_CARD_SETUP(2)
TARNEL_LEVEL_CARD_SETUP(3)
TARNEL_LEVEL_CARD_SETUP(4)
TARNEL_LEVEL_CARD_SETUP(5)
TARNEL_LEVEL_CARD_SETUP(6)
TARNEL_LEVEL_CARD_SETUP(7)
TARNEL_LEVEL_CARD_SETUP(8)
TARNEL_LEVEL_CARD_SETUP(9)
TARNEL_LEVEL_CARD_SETUP(10)
TARNEL_LEVEL_CARD_SETUP(11)
TARNEL_LEVEL_CARD_SETUP(12)
TARNEL_LEVEL_CARD_SETUP(13)
TARNEL_LEVEL_CARD_SETUP(14)
TARNEL_LEVEL_CARD_SETUP(15)
TARNEL_LEVEL_CARD_SETUP(16)
TARNEL_LEVEL_CARD_SETUP(17)
TARNEL_LEVEL_CARD_SETUP(18)
TARNEL_LEVEL_CARD_SETUP(19)
TARNEL_LEVEL_CARD_SETUP(20)
TARNEL_LEVEL_CARD_SETUP(21)
TARNEL_LEVEL_CARD_SETUP(22)
TARNEL_LEVEL_CARD_SETUP(23)
TARNEL_LEVEL_CARD_SETUP(24)
TARNEL_LEVEL_CARD_SETUP(25)
TARNEL_LEVEL_CARD_SETUP(26)
TARNEL_LEVEL_CARD_SETUP(27)
TARNEL_LEVEL_CARD_SETUP(28)
TARNEL_LEVEL_CARD_SETUP(29)
TARNEL_LEVEL_CARD_SETUP(30)
#undef TARNEL_LEVEL_CARD_SETUP

}  // namespace tarnel
