#pragma once
// objMusic: the persistent controller placed in Init. At its creation it sets the game's
// global defaults; at game start it settles the display, the platform code and the sound
// setting; at the start of every room it frees the textures the last room used and then
// applies the per-room rules (tutorial cards, the magnet field, the music).
#include "engine/instance.h"

namespace tarnel {

class objMusic : public engine::Instance {
  TARNEL_OBJECT(objMusic, engine::Instance)
  void onCreate() override;
  void onGameStart() override;
  void onRoomStart() override;

  // The per-room rules, run at every room start after the texture release: the tutorial
  // card of the card rooms, the magnet-field rule and the music (core/room_rules.cpp).
  void applyRoomRules();

  double replay = 0;      // 1 once the current level's tutorial card was dismissed
  double musiclevel = 0;  // 0 nothing started yet, 1 the menu track, 2 a world track
};

}  // namespace tarnel
