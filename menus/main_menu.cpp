#include "menus/main_menu.h"

#include "core/globals.h"
#include "engine/game.h"
#include "menus/menu_common.h"

namespace tarnel {

void MainMenuButton::onCreate() {
  x = designX(layoutX());
  y = layoutY();
}

void objPlay::onTouch() {
  menuClick(*this);
  game().gotoRoom("MenuMundos");
}

void objSettings::onTouch() {
  menuClick(*this);
  game().gotoRoom("MenuOptions");
}

// The links play nothing: the player is leaving for another app.
void objFB::onTouch() {
  links::open(game(), links::kSocial);
}
void objTwitter::onTouch() {
  links::open(game(), links::kMicroblog);
}
void objSite::onTouch() {
  links::open(game(), links::kSite);
}
void objMoreGames::onTouch() {
  links::open(game(), links::storeKey(G().Config));
}

void objLogoMain::onCreate() {
  MainMenuButton::onCreate();
  imageIndex = 0;
  imageSpeed = kSpeed;
  alarm[kTimer] = kMoving;
}

void objLogoMain::onAlarm(int n) {
  if (n != kTimer) return;
  // Stops on the picture reached, or plays on from it.
  const bool moving = imageSpeed != 0;
  imageSpeed = moving ? 0 : kSpeed;
  alarm[kTimer] = moving ? kResting : kMoving;
}

void objExitGame::onCreate() {
  // iOS apps are never closed from inside: there the tab does not exist.
  if (engine::approx(G().Config, 2)) {
    destroy();
    return;
  }
  const engine::View& v = room().view();
  x = v.x + designX(822);
  y = v.y;
}

engine::Box objExitGame::touchArea() const {
  return stretchedBox(x, y, 62 * designScale(), 72 * designScale());
}

void objExitGame::onTouch() {
  game().platform().endGame();
}

void objExitGame::onDraw() {
  game().draw().spriteStretched(sprite(), 0, x, y, 62 * designScale(), 72 * designScale());
}

void objTarnelChar::onCreate() {
  // Stands a fixed distance left of the screen's centre, whatever the screen's width.
  x = G().width / 2 - 175;
  y = 155;
  imageIndex = 0;
  imageSpeed = 0.5;
}

TARNEL_SETUP(objPlay) {
  k.sprite("sprtPlay").touchable();
}
TARNEL_SETUP(objSettings) {
  k.sprite("sprtSettings").touchable();
}
TARNEL_SETUP(objFB) {
  k.sprite("sprtFB").touchable();
}
TARNEL_SETUP(objTwitter) {
  k.sprite("sprtTwitter").touchable();
}
TARNEL_SETUP(objSite) {
  k.sprite("sprtSite").touchable();
}
TARNEL_SETUP(objMoreGames) {
  k.sprite("sprtMoreGames").touchable();
}
TARNEL_SETUP(objLogoMain) {
  k.sprite("sprtLogoMain");
}
TARNEL_SETUP(objExitGame) {
  k.sprite("sprtExitGame").touchable().depth(menu_layer::kCorner);
}
TARNEL_SETUP(objTarnelChar) {
  k.sprite("sprtTarnelChar");
}

}  // namespace tarnel
