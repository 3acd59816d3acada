/*
 * Grants achievements from lifetime totals, star counts and time spent in the main menu. The flags
 * are read from the progress file at game start and the totals loaded at each room start; the step
 * then tests them, and what passes goes to grant. That gate checks and sets the slot's flag before
 * announcing and storing it, so a condition that stays true can be tested again each frame without
 * a second grant.
 */
#include "missions/achievements.h"

#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "missions/posters.h"

namespace tarnel {

namespace {

struct Threshold {
  double value;
  int slot;
};
constexpr Threshold kDeathSlots[] = {{1, 6}, {50, 7}, {100, 8}, {500, 9}};
constexpr Threshold kJumpSlots[] = {{1, 16}, {500, 17}, {1000, 18}, {5000, 19}};
constexpr Threshold kReplaySlots[] = {{50, 20}, {100, 21}, {200, 22}};
constexpr int kFirstStarSlot = 10;  // world w's all-stars slot is 9 + w
constexpr int kMainMenuSlot = 5;

// A counter earns its slot once it has reached the threshold. It is not enough to test
// for equality: two jumps can count in one frame, and a count that stepped over 500
// would then never earn that slot.
template <size_t N>
void testCounter(objAchievementC& c, double total, const Threshold (&slots)[N]) {
  for (const Threshold& t : slots)
    if (engine::atLeast(total, t.value)) c.grant(t.slot);
}

void createBannerAndPoster(engine::Room& room, int slot, double x, double y) {
  // A slot with no poster kind still gets its banner.
  if (const engine::Kind* poster = posterKind(slot)) room.create(*poster, x, y);
  room.create<objAchievementNot>(x, y);
}

}  // namespace

int posterNumber(int slot) {
  if (slot < 0 || slot >= progress::kSlots) return 0;
  if (slot == 4 || slot == 14 || slot == 15 || slot == 23 || slot == 24) return 0;
  return slot + 1;
}

void objAchievementC::onCreate() {
  achievement.fill(0);
  counter = kMenuTicks;
  Globals& g = G();
  g.deathstotal = 0;
  g.jumpstotal = 0;
  g.replaystotal = 0;
}

void objAchievementC::onGameStart() {
  achievement = progress::readAchievements();
}

void objAchievementC::onRoomStart() {
  progress::loadTotals(G());
  if (room().name() == "MenuPrincipal" && achievement[kMainMenuSlot] == 0) {
    counter = kMenuTicks;
    alarm[0] = kMenuTick;
  }
}

void objAchievementC::onRoomEnd() {
  if (room().name() == "MenuPrincipal" && achievement[kMainMenuSlot] == 0) {
    counter = kMenuTicks;
    // The controller outlives the room and onAlarm does not look at the room's name, so a timer
    // left running would grant the main-menu slot elsewhere.
    alarm[0] = -1;
  }
}

void objAchievementC::onAlarm(int index) {
  if (index != 0) return;
  // The firing that takes counter from 1 to 0 still sets the alarm again, so the grant comes one
  // firing later: 120 countdowns and one more, 121 * 30 = 3630 frames.
  if (counter != 0) {
    counter -= 1;
    alarm[0] = kMenuTick;
  } else {
    grant(kMainMenuSlot);
  }
}

void objAchievementC::onStep() {
  const Globals& g = G();
  testCounter(*this, g.deathstotal, kDeathSlots);
  testCounter(*this, g.jumpstotal, kJumpSlots);
  testCounter(*this, g.replaystotal, kReplaySlots);
  if (room().name() == "MenuMundos") {
    const double stars[kWorlds] = {g.m1starstotal, g.m2starstotal, g.m3starstotal, g.m4starstotal};
    // Here w counts from 0, so world 1 gives slot 10 + 0 = 10 and world 4 gives slot 13.
    for (int w = 0; w < kWorlds; ++w)
      if (engine::approx(stars[w], 90)) grant(kFirstStarSlot + w);
  }
}

void objAchievementC::grant(int slot) {
  // posterNumber has to be tested first: it returns 0 for a slot outside the array, which keeps
  // achievement[slot] from being read out of bounds.
  if (posterNumber(slot) == 0 || achievement[slot] != 0) return;
  achievement[slot] = 1;
  createBannerAndPoster(room(), slot, x, y);
  progress::writeAchievement(slot);
}

void grantAchievement(engine::Room& room, int slot) {
  if (auto* c = room.first<objAchievementC>()) {
    c->grant(slot);
    return;
  }
  if (posterNumber(slot) == 0 || progress::readAchievements()[slot] != 0) return;
  // With no controller to lend its position, both start at the top centre of the view.
  createBannerAndPoster(room, slot, room.view().x + room.view().w / 2, room.view().y);
  progress::writeAchievement(slot);
}

void objAchievementNot::onCreate() {
  placeOnView();
  alarm[0] = kLife;
  game().audio().playSound("sndAchievement", 1);
}

void objAchievementNot::onEndStep() {
  placeOnView();
}

void objAchievementNot::onAlarm(int index) {
  if (index == 0) destroy();
}

void objAchievementNot::onDraw() {
  if (!sprite()) return;
  const engine::View& v = room().view();
  game().draw().sprite(sprite(), frame(), v.x + v.w / 2, v.y, imageXscale, imageYscale, imageAngle,
                       imageBlend, imageAlpha);
}

void objAchievementNot::placeOnView() {
  const engine::View& v = room().view();
  x = v.x + v.w / 2;
  y = v.y;
}

TARNEL_SETUP(objAchievementC) {
  k.persistent().invisible();
}
// In front of the level, the bar and the panels.
TARNEL_SETUP(objAchievementNot) {
  k.sprite("sprtAchievementNot").depth(-100000).persistent();
}

}  // namespace tarnel
