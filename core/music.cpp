#include "core/music.h"

#include "core/art_ahead.h"
#include "core/controller.h"
#include "core/display.h"
#include "core/files.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/views.h"
#include "engine/game.h"
#include "engine/ini.h"

namespace tarnel {

void objMusic::onCreate() {
  Globals& g = G();
  g.pause = 0;
  g.nogravity = 1;
  g.sound = 1;
  g.Config = 0;
  replay = 0;
  musiclevel = 0;
}

void objMusic::onGameStart() {
  engine::Platform& p = game().platform();
  if (wantsAntiAliasReset(p.antiAliasLevels())) p.resetDisplay(8, true);
  Globals& g = G();
  g.Config = configFor(p.osName());
  {
    DataFile settings(kSettingsFile);
    g.sound = soundSetting(settings.readReal("Sound", "sound", g.sound));
  }
  game().audio().setMasterGain(g.sound);
}

void objMusic::onRoomStart() {
  // A display that had no usable size at launch (a window not yet shown) is measured at
  // the first room start that finds one; the views follow from there.
  if (room().name() != "Init" && G().device_w <= 0 && measureDisplay(game())) {
    configureViews(game());
    room().view().w = G().width;
    room().view().h = G().height;
  }
  game().graphics().releaseTextures();
  applyRoomRules();
  ensureController(room());
  prefetchArt(game(), room());
}

TARNEL_SETUP(objMusic) {
  k.persistent().invisible();
}

}  // namespace tarnel
