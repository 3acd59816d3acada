#include "menus/shell.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/globals.h"
#include "core/rooms.h"
#include "core/transitions.h"
#include "engine/game.h"
#include "engine/room.h"
#include "menus/menu_common.h"

namespace tarnel {

BackRule backRule(const std::string& room) {
  const Screen* s = screen(room);
  if (!s) return {};
  return {std::string(s->backKey), std::string(s->backButton), s->keyEndsGame};
}

// ---- objBackMenus ----------------------------------------------------------------------

namespace {

constexpr engine::Colour kMenuNight = engine::rgb(0x05, 0x06, 0x1a);

// The frame behind a screen's buttons stands where the buttons do: its middle on their
// column, as wide as their spread.
void drawButtonFrame(engine::Game& game, const std::string& room) {
  engine::Draw& d = game.draw();
  if (room == "MenuPrincipal") {
    // Round the play and options buttons and the three links under them (524 to 690).
    const engine::Sprite* frame = game.sprite("sprtMenuFrameMain");
    const double w = std::max(frame->width, designX(690) - designX(524) + 88);
    d.spriteStretched(frame, 0, designX(607) - w / 2, 20, w, frame->height);
  } else if (room == "MenuOptions") {
    d.sprite(game.sprite("sprtMenuFrameOptions"), 0, designX(650), 30);
  }
}

}  // namespace

void objBackMenus::onDraw() {
  engine::Draw& d = game().draw();
  const engine::View& v = room().view();
  const std::string& name = room().name();
  const double w = G().width;
  const Screen* here = screen(name);
  if (here && !here->halves.empty()) {
    const std::string base(here->halves);
    // On screens wider than the backdrop the halves fade at their outer edges into the
    // night the art is drawn over.
    if (w > 896) {
      d.colour = kMenuNight;
      d.rect(v.x, v.y, v.x + v.w, v.y + v.h);
      d.colour = engine::kWhite;
    }
    // Both halves hang from the view's top, so they follow a scrolling view; each runs
    // out from the centre far enough for the widest display.
    const engine::Sprite* left = game().sprite(base + "1");
    d.background(left, v.x + w / 2 - left->width, v.y);
    d.background(game().sprite(base + "2"), v.x + w / 2, v.y);
    drawButtonFrame(game(), name);
    // The list's title stands in the room, so it scrolls away with the list.
    if (name == "MenuAchievements") d.sprite(game().sprite("sprtAchievementsT"), 0, w / 2, 50);
    return;
  }
  if (name == "MenuUC") {
    d.background(game().sprite("backUC"), v.x + w / 2 - 256, v.y);
    return;
  }
  if (here && here->kind == RoomKind::LevelSelect) {
    const int frame = here->world - 1;
    d.spriteStretched(game().sprite("sprtHeaderTop"), frame, 0, 0, w, 124 * designScale());
    d.spriteStretched(game().sprite("sprtHeaderName"), frame, designX(82), 20, designX(404),
                      56 * designScale());
  }
}

void objBackMenus::onBackKey() {
  const std::string& name = room().name();
  if (roomKind(name) == RoomKind::Intro) return;  // objM1IntroSkip takes the key there
  const BackRule rule = backRule(name);
  if (rule.keyEndsGame) {
    game().platform().endGame();
  } else if (!rule.key.empty()) {
    game().gotoRoom(rule.key);
  }
}

TARNEL_SETUP(objBackMenus) {
  k.depth(menu_layer::kBackdrop);
}

// ---- objBackButtonTop ------------------------------------------------------------------

void objBackButtonTop::anchor() {
  // The 10 units from the screen's edge are not scaled.
  const engine::View& v = room().view();
  x = v.x + 10;
  y = v.y;
}

void objBackButtonTop::onCreate() {
  anchor();
}

void objBackButtonTop::onEndStep() {
  // After the scroller has moved the view, so the arrow is drawn in the corner in the
  // very frame the view moved.
  anchor();
}

engine::Box objBackButtonTop::touchArea() const {
  return stretchedBox(x, y, 62 * designScale(), 72 * designScale());
}

void objBackButtonTop::onTouch() {
  menuClick(*this);
  const BackRule rule = backRule(room().name());
  if (!rule.button.empty()) game().gotoRoom(rule.button);
}

void objBackButtonTop::onDraw() {
  game().draw().spriteStretched(sprite(), 0, x, y, 62 * designScale(), 72 * designScale());
}

TARNEL_SETUP(objBackButtonTop) {
  k.sprite("sprtBackButton").touchable().depth(menu_layer::kCorner);
}

// ---- objScroll -------------------------------------------------------------------------

void objScroll::onCreate() {
  scroll = 0;
  prevy = 0;
  momentum = 0;
}

double objScroll::clampTop(double top) const {
  if (top < 0) top = 0;
  const double h = room().view().h;
  if (top + h > room().height()) top = room().height() - h;
  return top;
}

void objScroll::onStep() {
  const engine::Touch& t = game().touch();
  engine::View& v = room().view();
  if (scroll == 0) {
    if (t.pressed) {
      scroll = 1;
      prevy = t.displayY;
    }
    // The glide goes on once more in the frame a new touch comes down.
    if (momentum > 0) {
      v.y = clampTop(v.y - momentum);
      momentum -= 1;
    } else if (momentum < 0) {
      v.y = clampTop(v.y - momentum);
      momentum += 1;
    }
    return;
  }
  if (t.held) {
    // Display pixels move the view by as many room units, whatever the display's size.
    const double d = t.displayY - prevy;
    v.y = clampTop(v.y - d);
    momentum = std::round(d / 2);
    prevy = t.displayY;
  } else {
    // Released, or taken away by the system: either way the drag is over, and the glide
    // keeps the last held frame's momentum.
    prevy = 0;
    scroll = 0;
  }
}

void objScroll::onDraw() {
  const Screen* here = screen(room().name());
  if (!here) return;
  const double left = G().width / 2 - 256;
  for (int i = 0; i < here->panelCount; ++i) {
    const std::string panel = std::string(here->panels) + std::to_string(i + 1);
    game().draw().background(game().sprite(panel), left, 512.0 * i);
  }
}

TARNEL_SETUP(objScroll) {
  k.depth(menu_layer::kPanels);
}

// ---- objDark ---------------------------------------------------------------------------

bool objDark::showsIn(const std::string& room) {
  const Screen* s = screen(room);
  return !s || s->veiled;
}

void objDark::onDraw() {
  if (!showsIn(room().name())) return;
  const engine::View& v = room().view();
  game().draw().backgroundStretched(game().sprite("backDark"), v.x, v.y, v.w, v.h);
}

TARNEL_SETUP(objDark) {
  k.depth(menu_layer::kDark);
}

// ---- objM1IntroSkip --------------------------------------------------------------------

void objM1IntroSkip::anchor() {
  const engine::View& v = room().view();
  x = v.x + designX(650);
  y = v.y + v.h - 40;
}

void objM1IntroSkip::onCreate() {
  pressed = 0;
  anchor();
}

void objM1IntroSkip::onEndStep() {
  anchor();
}

void objM1IntroSkip::onTouch() {
  if (pressed != 0) return;
  pressed = 1;
  menuClick(*this);
  alarm[kTimer] = kTransitionRoomChange;
  room().create<objDeathTransition>(x, y);
}

void objM1IntroSkip::onAlarm(int n) {
  if (n == kTimer) game().gotoRoom("M1L1");
}

void objM1IntroSkip::onBackKey() {
  // Back to the level select at once, even with the way into the level under way: the
  // overlay plays on over the level select and ends itself.
  game().gotoRoom("MenuM1");
}

TARNEL_SETUP(objM1IntroSkip) {
  k.sprite("sprtM1IntroSkip").touchable().depth(menu_layer::kCorner);
}

}  // namespace tarnel
