#pragma once
// Achievement posters: a short-lived object per grantable slot that reports the grant
// to the platform's game service once, at its creation, and removes itself three
// seconds later. Poster N belongs to slot N - 1.
//   Android (Config 1): posts the id the configuration file gives poster N, with 100,
//                       only when the service says it is available now;
//   iOS (Config 2):     posts "ach<N>" with 100, without asking;
//   any other platform: posts nothing.
// Nothing is retried and no result is read.
#include <string>

#include "engine/instance.h"
#include "engine/kind.h"

namespace tarnel {

class objAchievementPoster : public engine::Instance {
  TARNEL_OBJECT(objAchievementPoster, engine::Instance)
  static constexpr int kLife = 3 * engine::kFrameRate;
  virtual int number() const = 0;
  void onCreate() override;
  void onAlarm(int index) override;
};

// The service ids of poster N.
std::string iosAchievementId(int poster);
std::string androidAchievementId(int poster);  // from the configuration file; "" when absent

// The poster kind of a slot, or null for a slot that is never granted.
const engine::Kind* posterKind(int slot);

#define TARNEL_POSTER(N)                           \
  class objAch##N : public objAchievementPoster {  \
    TARNEL_OBJECT(objAch##N, objAchievementPoster) \
    int number() const override { return N; }      \
  };
TARNEL_POSTER(1)
TARNEL_POSTER(2)
TARNEL_POSTER(3)
TARNEL_POSTER(4)
TARNEL_POSTER(6)
TARNEL_POSTER(7)
TARNEL_POSTER(8)
TARNEL_POSTER(9)
TARNEL_POSTER(10)
TARNEL_POSTER(11)
TARNEL_POSTER(12)
TARNEL_POSTER(13)
TARNEL_POSTER(14)
TARNEL_POSTER(17)
TARNEL_POSTER(18)
TARNEL_POSTER(19)
TARNEL_POSTER(20)
TARNEL_POSTER(21)
TARNEL_POSTER(22)
TARNEL_POSTER(23)
#undef TARNEL_POSTER

}  // namespace tarnel
