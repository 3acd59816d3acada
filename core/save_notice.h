#pragma once
// The notice that saving has stopped working: a card that rises from the bottom of the
// screen, stays long enough to be read and sinks away. It is put up once per file in a
// run of the game, at the first save that fails (core/files.h), and lives across room
// changes, since a level's saves come just before it is left.
#include "engine/game.h"
#include "engine/instance.h"

namespace tarnel {

enum class SaveNotice { Progress = 0, Settings = 1 };

class objSaveNotice : public engine::Instance {
  TARNEL_OBJECT(objSaveNotice, engine::Instance)
  static constexpr int kLife = 5 * engine::kFrameRate;
  static constexpr int kSlide = 10;  // frames to rise and to sink
  void onCreate() override;
  void onEndStep() override;
  void onDraw() override;
  double age = 0;
  double slot = 0;  // 0 at the bottom; a second notice stands above the first
};

void showSaveNotice(engine::Game& game, SaveNotice which);

}  // namespace tarnel
