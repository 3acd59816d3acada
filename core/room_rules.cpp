#include "core/room_rules.h"

#include "core/flow.h"
#include "core/freeze.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/music.h"
#include "core/rooms.h"
#include "engine/game.h"

namespace tarnel {

void objMusic::applyRoomRules() {
  putUpTutorialCard(room(), replay);
  magnetFieldRule(room());
  musicRule(room(), musiclevel);
}

void putUpTutorialCard(engine::Room& room, double replay) {
  const TutorialCardRow* row = tutorialCardIn(room.name());
  if (replay != 0 || !row) return;
  freezeLevel();
  detachCamera(room);
  room.each<objPlayer>([row](objPlayer& hero) {
    hero.imageSpeed = 0;
    if (row->extra == CardExtra::AirJumpUsed) hero.candjump = 2;
    if (row->extra == CardExtra::JumpLockout) hero.ispaused = 1;
  });
  // The hero's creation has detached the camera: this is the centre of the start view.
  const engine::View& v = room.view();
  room.create(*engine::Kind::byName(row->card), v.x + v.w * 0.5, v.y + v.h * 0.5);
}

void magnetFieldRule(engine::Room& room) {
  // The hero's creation has just switched the field on; these two levels start without it.
  if (fieldStartsOff(room.name())) G().nogravity = 0;
}

bool fieldStartsOff(const std::string& room) {
  return room == "M2L28" || room == "M2L29";
}

void musicRule(engine::Room& room, double& musiclevel) {
  const std::string& name = room.name();
  const RoomPlace place = roomPlace(name);
  const bool inWorld = place.inGame();
  const bool levelSelect = roomKind(name) == RoomKind::LevelSelect;
  const bool level = inWorld && place.isLevel();
  engine::Audio& audio = room.game().audio();
  // The rules start music whatever the sound setting: with sound off the gain silences it.
  if (name == "MenuPrincipal" && musiclevel == 0) {
    musiclevel = 1;
    audio.playMusic("sndMusicMenu");
  } else if (levelSelect && musiclevel == 2) {
    audio.playMusic("sndMusicMenu");
    musiclevel = 1;
  } else if (level && musiclevel == 1) {
    audio.playMusic("sndMusicM" + std::to_string(place.world));
    musiclevel = 2;
  }
}

}  // namespace tarnel
