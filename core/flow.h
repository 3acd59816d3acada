#pragma once
// What the pieces of a level's life share: the tutorial-card table, the world's pictures,
// the totals save, the view centre, and the drawing layers of the overlays, panels and
// cards.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/room.h"

namespace tarnel {

// Drawing layers, from the level up to the transition overlay over everything (a smaller
// depth is nearer). A touch reaches only the nearest touchable under it, so a card or a
// panel button always takes its tap before a bar button beneath it.
namespace layer {
// Everything of the level lies behind the bar: devices, the hero and its death, the
// world-1 veil. The bar's strip, counters and buttons come next, then cards and panels,
// then the transitions.
inline constexpr double kDeathAnimation = -50;
inline constexpr double kLevelVeil = -500;
inline constexpr double kBar = -600;
inline constexpr double kBarButton = -610;
inline constexpr double kCard = -800;
inline constexpr double kPanel = -900;
inline constexpr double kPanelItem = -910;
inline constexpr double kTransition = -2000;
}  // namespace layer

// What a tutorial card's rule does to the hero besides the freeze.
enum class CardExtra {
  None,
  AirJumpUsed,  // world 3: the air jump starts marked used (candjump 2)
  JumpLockout,  // world 4: no touch acts until 5 frames after the tap (ispaused 1)
};

// One row of the tutorial-card table: the room, the card put up in it, the frame of the
// card strip the card shows and the extra on the hero.
struct TutorialCardRow {
  const char* room;
  const char* card;
  int frame;
  CardExtra extra;
};

// The sixteen card rooms, in the order of the worlds.
const std::vector<TutorialCardRow>& tutorialCards();
// The row of a room, or null when the room has no card.
const TutorialCardRow* tutorialCardIn(const std::string& room);
// The row of a card object, by its name.
const TutorialCardRow* tutorialCardNamed(const std::string& card);
inline bool isCardRoom(const std::string& room) {
  return tutorialCardIn(room) != nullptr;
}

// The world (1 to 4) of a level room or a level select, 0 for every other room.
int worldOfRoom(const std::string& room);
// "sprtM<w>" + what, for the worlds' transition strips, pause and complete pictures.
std::string worldPicture(int world, const std::string& what);

// The totals save: "deaths", "jumps" and "replays" of section "Achievements" written from
// deathstotal, jumpstotal and replaystotal, in that order, in one opening of the
// progress file. Done before every room change that leaves or restarts a level.
void totalsSave();

// The centre of the current room's view.
double viewCentreX();
double viewCentreY();

// A death has been counted and its restart is on the way (an objRealDeathTran is up):
// the bar's buttons, the back key and the system pause do nothing until the restart.
bool deathRestartPending();

}  // namespace tarnel
