/*
 * Turns an achievement slot into the kind of object that reports it, and sends that report to the
 * platform's game service. posterKind finds the kind by name; creating an instance runs onCreate,
 * which picks the id by G().Config, posts it at once and starts the timer whose alarm removes the
 * instance.
 */
#include "missions/posters.h"

#include <cstdio>

#include "core/globals.h"
#include "engine/game.h"
#include "missions/achievements.h"
#include "missions/service_config.h"

namespace tarnel {

std::string iosAchievementId(int poster) {
  return "ach" + std::to_string(poster);
}

std::string androidAchievementId(int poster) {
  return config::value("AndroidAchievements", "ach" + std::to_string(poster));
}

// A posterNumber of 0 gives null. Any other number needs a class in the header's list, because a
// name without a registered kind also comes back as null.
const engine::Kind* posterKind(int slot) {
  const int n = posterNumber(slot);
  return n ? engine::Kind::byName("objAch" + std::to_string(n)) : nullptr;
}

void objAchievementPoster::onCreate() {
  engine::GameService& service = game().platform().gameService();
  const double platform = G().Config;
  if (platform == 1) {
    if (service.available()) {
      const std::string id = androidAchievementId(number());
      if (!id.empty())
        service.post(id, 100);
      else
        std::fprintf(stderr,
                     "tarnel: achievement %d not posted: no id for \"ach%d\" in section "
                     "\"AndroidAchievements\" of %s\n",
                     number(), number(), config::path().c_str());
    }
  } else if (platform == 2) {
    service.post(iosAchievementId(number()), 100);
  }
  // Set on every platform, so a poster that posted nothing goes away as well.
  alarm[0] = kLife;
}

void objAchievementPoster::onAlarm(int index) {
  if (index == 0) destroy();
}

TARNEL_SETUP(objAchievementPoster) {
  k.invisible();
}
// Keep this list equal to the header's: 5, 15 and 16 are absent from both.
#define TARNEL_POSTER_SETUP(N) \
  TARNEL_SETUP(objAch##N) {    \
    k.invisible();             \
  }
TARNEL_POSTER_SETUP(1)
TARNEL_POSTER_SETUP(2)
TARNEL_POSTER_SETUP(3)
TARNEL_POSTER_SETUP(4)
TARNEL_POSTER_SETUP(6)
TARNEL_POSTER_SETUP(7)
TARNEL_POSTER_SETUP(8)
TARNEL_POSTER_SETUP(9)
TARNEL_POSTER_SETUP(10)
TARNEL_POSTER_SETUP(11)
TARNEL_POSTER_SETUP(12)
TARNEL_POSTER_SETUP(13)
TARNEL_POSTER_SETUP(14)
TARNEL_POSTER_SETUP(17)
TARNEL_POSTER_SETUP(18)
TARNEL_POSTER_SETUP(19)
TARNEL_POSTER_SETUP(20)
TARNEL_POSTER_SETUP(21)
TARNEL_POSTER_SETUP(22)
TARNEL_POSTER_SETUP(23)

}  // namespace tarnel
