/*
 * Carries the magician's catch from trigger to release. objMagicoTrigger creates an objBolhaP at
 * his position, and onStep() steers it at the hero. Its contact sends him fleeing, puts an
 * objBolha on the hero and freezes the level. flee() starts alarm 0, and onAlarm() undoes the
 * catch by thawing the level before it removes the bubble and the magician.
 */
#include "mechanics/magician/magician.h"

#include <cmath>

#include "core/freeze.h"
#include "core/hero.h"
#include "engine/room.h"

namespace tarnel {

namespace {
constexpr int kCatchFrames = 60;
constexpr double kBubbleSpeed = 10;
constexpr int kMagicianSoundPriority = 2;
constexpr double kOverHero = -30;
}  // namespace

bool magicianHides(const std::string& room) {
  return room == "M2L30" || room == "M3L30" || room == "M4L30";
}

void objMagico::onCreate() {
  imageSpeed = 0.5;
  if (magicianHides(room().name())) room().deactivate<objMagico>();
}

void objMagico::flee() {
  alarm[0] = kCatchFrames;
  setSprite("sprtMagicoFugir");
  imageIndex = 0;
}

void objMagico::onAlarm(int n) {
  if (n != 0) return;
  thawLevel();
  room().destroyAll<objBolha>();
  destroy();
}

void objMagicoAppears::fire() {
  room().activate<objMagico>();
}

bool objMagicoTrigger::inTable() const {
  return room().exists(engine::kindOf<objMagico>());
}

void objMagicoTrigger::fire() {
  // m is used without a null test, so this relies on inTable() having found a magician.
  const objMagico* m = room().first<objMagico>();
  room().create<objBolhaP>(m->x, m->y);
}

void objBolhaP::onStep() {
  const objPlayer* hero = room().first<objPlayer>();
  if (!hero) {
    // Clears the speeds set by earlier steps, which would otherwise carry the bubble on along its
    // old heading.
    hspeed = vspeed = 0;
    return;
  }
  // The angle splits a constant speed over both axes: a hero 30 right and 40 below gives hspeed 6
  // and vspeed 8.
  const double a = std::atan2(hero->y - y, hero->x - x);
  hspeed = kBubbleSpeed * std::cos(a);
  vspeed = kBubbleSpeed * std::sin(a);
}

void objBolhaP::heroContact(engine::Instance& hero) {
  // A catch needs a running level (a level already frozen by the pause menu stays so
  // until it runs again, and the magician's thaw must not open it under the menu) and a
  // magician in play to end it.
  if (levelFrozen()) return;
  if (!room().exists(engine::kindOf<objMagico>())) {
    // With no magician, no alarm would be set to thaw the level, so the bubble goes without
    // freezing anything.
    destroy();
    return;
  }
  room().each<objMagico>([](objMagico& m) { m.flee(); });
  game().audio().playSound("sndMagicoFugir", kMagicianSoundPriority);
  room().create<objBolha>(hero.x, hero.y);
  freezeLevel();
  destroy();
}

void objRisoTrigger1::fire() {
  game().audio().playSound("sndMagicoRir", kMagicianSoundPriority);
}
void objRisoTrigger2::fire() {
  game().audio().playSound("sndMagicoRir2", kMagicianSoundPriority);
}

TARNEL_SETUP(objMagico) {
  k.sprite("sprtMagico");
}
TARNEL_SETUP(objMagicoAppears) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objMagicoAppears::touched);
}
TARNEL_SETUP(objMagicoTrigger) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objMagicoTrigger::touched);
}
TARNEL_SETUP(objBolhaP) {
  k.sprite("sprtBolhaP").depth(kOverHero).onContact<objPlayer>(&objBolhaP::heroContact);
}
TARNEL_SETUP(objBolha) {
  k.sprite("sprtBolha").depth(kOverHero);
}
TARNEL_SETUP(objRisoTrigger1) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objRisoTrigger1::touched);
}
TARNEL_SETUP(objRisoTrigger2) {
  k.sprite("sprtMarker").invisible().onContact<objPlayer>(&objRisoTrigger2::touched);
}

}  // namespace tarnel
