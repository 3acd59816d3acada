#include "mechanics/world4/balloons.h"

#include "core/hero.h"
#include "core/hero_markers.h"
#include "core/solids.h"
#include "engine/game.h"
#include "engine/room.h"
#include "mechanics/world4/effects.h"

namespace tarnel {

namespace {
constexpr double kRise = -7;
constexpr double kPopAbove = 100;  // the balloon itself floats this far above the hand
constexpr double kBehindHero = 5;
}  // namespace

void balloonTouchesHero(engine::Instance& balloon, engine::Instance& other) {
  auto& hero = static_cast<objPlayer&>(other);
  engine::Room& room = balloon.room();
  balloon.x = hero.x.value();
  balloon.y = hero.y.value();
  if (hero.fly == 0) {
    // Not carried: the hero has just let go, or could not take it.
    room.create<objCordaDouble>(balloon.x, balloon.y);
    balloon.destroy();
    return;
  }
  if (balloon.placeMeeting<objBad>(balloon.x, balloon.y)) {
    hero.fly = 0;
    hero.hspd = 3 * hero.dir;
    hero.jump = 1;
    hero.candjump = 1;
    hero.vspd += hero.grav;
    balloon.game().audio().playSound("sndBallon", 1);
    room.create<objBalaoDeath>(balloon.x, balloon.y - kPopAbove);
    balloon.destroy();
  }
}

void objCordaDouble::onCreate() {
  vspeed = kRise;
  depth = kBehindHero;
}

TARNEL_SETUP(objCordaDouble) {
  k.sprite("sprtCorda");
}

// The balloon on a string is the hero's kind; its reaction to the hero is world 4's.
namespace {
struct BalloonContact {
  BalloonContact() {
    engine::kindOf<objCorda>().setDepth(kBehindHero);
    engine::kindOf<objCorda>().addContact(engine::kindOf<objPlayer>(), &balloonTouchesHero);
  }
} const balloonContact;
}  // namespace

}  // namespace tarnel
