/*
 * Takes the game from its first frame to the main menu and holds the small rules used at game
 * start. objInit measures the display before it configures the views, because those are built from
 * the global width and height. In the splash, objInicio's alarm raises the fade's opacity, its
 * step changes room once the fade is full, and its draw lays the fade over the two picture halves.
 */
#include "core/startup.h"

#include "core/display.h"
#include "core/globals.h"
#include "core/views.h"
#include "engine/game.h"

namespace tarnel {

double configFor(const std::string& os) {
  if (os == "android") return 1;
  if (os == "ios") return 2;
  if (os == "windowsphone") return 3;
  if (os == "tizen") return 4;
  if (os == "windows") return 5;
  return 0;
}

// 4 + 8 = 12 and 2 + 4 + 8 = 14 pass, while 2 + 8 = 10 does not.
bool wantsAntiAliasReset(int levelSum) {
  return levelSum >= 12;
}

double soundSetting(double stored) {
  if (engine::approx(stored, 0)) return 0;
  return 1;
}

// Reads `Config`, so it must run after objMusic's game start has set it. Platforms other than
// codes 1 and 2 ask for nothing.
void signInAtLaunch(engine::Game& game) {
  engine::Platform& p = game.platform();
  if (!p.networkConnected()) return;
  engine::GameService& service = p.gameService();
  if (engine::approx(G().Config, 1)) {
    if (!service.signedIn()) service.signIn();
  } else if (engine::approx(G().Config, 2)) {
    service.requestSignIn();
  }
}

// ---- objInit ---------------------------------------------------------------------------

void objInit::onStep() {
  if (done_) return;
  done_ = true;
  measureDisplay(game());
  configureViews(game());
  game().gotoRoom("Orvane");
}

TARNEL_SETUP(objInit) {
  k.invisible();
}

// ---- objInicio -------------------------------------------------------------------------

namespace {
bool inSplash(const engine::Instance& i) {
  return i.room().name() == "Orvane";
}
}  // namespace

void objInicio::onCreate() {
  if (!inSplash(*this)) return;
  alpha = 0;
  step = 0.05;
  transition_speed = 1;
  color = engine::kBlack;
  alarm[0] = 60;
  signInAtLaunch(game());
}

void objInicio::onAlarm(int n) {
  if (n != 0 || !inSplash(*this)) return;
  alpha += step;
  // The alarm rearms itself: after the first 60 frames it fires every frame, and twenty rises of
  // 0.05 fill the fade.
  alarm[0] = static_cast<int>(transition_speed);
}

void objInicio::onStep() {
  if (!inSplash(*this)) return;
  if (engine::atLeast(alpha, 1)) game().gotoRoom("MenuPrincipal");
}

void objInicio::onDraw() {
  if (!inSplash(*this)) return;
  engine::Draw& d = game().draw();
  const engine::View& v = room().view();
  const engine::Sprite* left = game().sprite("backOrvane1");
  d.background(left, v.x + v.w * 0.5 - left->width, v.y);
  // 448 / 896 is one half, so this picture starts at the centre, where the left one ends.
  d.background(game().sprite("backOrvane2"), v.x + 448 * G().width / 896, v.y);
  d.colour = color;
  d.alpha = alpha;
  d.rect(v.x, v.y, v.x + G().width, v.y + G().height);
  // The draw state is shared, so later drawing would keep the fade's opacity and colour without
  // this reset.
  d.alpha = 1;
  d.colour = engine::kWhite;
}

TARNEL_SETUP(objInicio) {}

}  // namespace tarnel
