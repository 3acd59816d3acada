/*
 * Puts up a notice card and moves it by its age alone: each end step adds one frame and removes
 * the card at `kLife`, and drawing derives position and opacity from that age.
 */
#include "core/save_notice.h"

#include <algorithm>

#include "engine/room.h"

namespace tarnel {

namespace {
constexpr double kDepth = -100000;  // with the achievement banner, over everything
constexpr double kHeight = 74;
constexpr double kGap = 8;
}  // namespace

void showSaveNotice(engine::Game& game, SaveNotice which) {
  // Without a room there is nowhere to create the card, and the notice is dropped.
  if (!game.hasRoom()) return;
  engine::Room& room = game.room();
  // Counted before the new card exists, so the first gets slot 0 and one joining it gets slot 1.
  const double slot = room.count<objSaveNotice>();
  objSaveNotice* notice = room.create<objSaveNotice>(room.view().x, room.view().y);
  notice->imageIndex = static_cast<int>(which);
  notice->slot = slot;
}

void objSaveNotice::onCreate() {
  imageSpeed = 0;
  age = 0;
}

void objSaveNotice::onEndStep() {
  age += 1;
  if (age >= kLife) destroy();
}

void objSaveNotice::onDraw() {
  if (!sprite()) return;
  // Rises over its first frames and sinks over its last, eased at both ends.
  const double shown = std::clamp(std::min(age, kLife - age) / kSlide, 0.0, 1.0);
  const double ease = shown * shown * (3 - 2 * shown);
  const engine::View& v = room().view();
  const double bottom = v.y + v.h - kGap - slot * (kHeight + kGap);
  x = v.x + v.w / 2;
  // At ease 0 each slot starts 74 below the view's bottom edge: -8 + 82 for slot 0, -90 + 164 for
  // slot 1.
  y = bottom + (1 - ease) * (kHeight + kGap + slot * (kHeight + kGap));
  game().draw().sprite(sprite(), frame(), x, y, 1, 1, 0, imageBlend,
                       imageAlpha * (0.4 + 0.6 * ease));
}

TARNEL_SETUP(objSaveNotice) {
  k.sprite("sprtSaveNotice").depth(kDepth).persistent();
}

}  // namespace tarnel
