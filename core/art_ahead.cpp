/*
 * Builds a list of sprite names for a room, without repeats, and passes the matching sprites to
 * the graphics backend for preparation. The list begins with what the room itself holds, then
 * takes in groups chosen from the room's name: pictures of its world, pictures shared by the
 * levels, and the menu set. A name's position is its priority, so the order of the steps in
 * artAhead matters as much as their content.
 */
#include "core/art_ahead.h"

#include <set>

#include "core/flow.h"
#include "engine/game.h"
#include "engine/room.h"

namespace tarnel {

namespace {

// What every level can show besides its own instances: the hero of each world in every
// pose, its death, the bar, the pause and finish panels' buttons.
const char* const kLevelCommon[] = {"sprtNoDiamantes",
                                    "sprtMortes",
                                    "sprtSaltos",
                                    "sprtRelogio",
                                    "sprtDiamantes",
                                    "sprtDone",
                                    "sprtFail",
                                    "sprtRestartButton",
                                    "sprtSkipButton",
                                    "sprtPauseButton",
                                    "sprtDeath1",
                                    "sprtDeath2",
                                    "sprtDeath3",
                                    "sprtStar",
                                    "sprtNoStar",
                                    "sprtFinishIcons",
                                    "sprtContinue",
                                    "sprtRestart",
                                    "sprtExit",
                                    "sprtFinishNext",
                                    "sprtPlayerWalkRight",
                                    "sprtPlayerWalkLeft",
                                    "sprtJumpUR",
                                    "sprtJumpUL",
                                    "sprtJumpDR",
                                    "sprtJumpDL",
                                    "sprtPlayerSlideR",
                                    "sprtPlayerSlideL",
                                    "sprtPlayerJFR",
                                    "sprtPlayerJFL",
                                    "sprtPlayerSwimRight",
                                    "sprtPlayerSwimLeft",
                                    "sprtPlayerGravity",
                                    "sprtGem",
                                    "sprtLightR",
                                    "sprtPortal",
                                    "sprtAchievementNot",
                                    "backDark"};

// The menu screens, which lead into one another in a tap.
const char* const kMenus[] = {
    "backMainMenu1",   "backMainMenu2", "sprtPlay",          "sprtSettings",
    "sprtFB",          "sprtTwitter",   "sprtSite",          "sprtMoreGames",
    "sprtExitGame",    "sprtLogoMain",  "sprtTarnelChar",    "backMenuMundos1",
    "backMenuMundos2", "sprtMundo1",    "sprtMundo2",        "sprtMundo3",
    "sprtMundo4",      "sprtMundo5",    "sprtBackButton",    "backOptions1",
    "backOptions2",    "sprtSound",     "sprtHTP",           "sprtAchievements",
    "sprtCredits",     "sprtFrame",     "sprtHeaderTop",     "sprtHeaderName",
    "sprtNiveisCity",  "sprtStars",     "sprtMenuFrameMain", "sprtMenuFrameOptions",
    "backDark"};

// rfind with position 0 can match only at the very start, so this is a prefix test: "MenuM2"
// passes and "M2L14" does not. The two rooms without the prefix are named in full.
bool isMenu(const std::string& room) {
  return room.rfind("Menu", 0) == 0 || room == "Orvane" || room == "Init";
}

}  // namespace

std::vector<std::string> artAhead(engine::Game& game, engine::Room& room) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  // An unknown name is dropped before it reaches the set. For a known one, insert reports true
  // only the first time, so a name offered again by a later group keeps its earlier, more urgent
  // place.
  auto add = [&](const std::string& name) {
    if (game.sprites().find(name) && seen.insert(name).second) out.push_back(name);
  };
  for (const engine::BackgroundLayer& b : room.backgrounds())
    if (b.image) add(b.image->name);
  // Instances without a sprite have nothing to prepare, and many instances sharing one sprite add
  // a single entry.
  for (const engine::Instance* i : room.instances())
    if (i->sprite()) add(i->sprite()->name);

  const std::string& name = room.name();
  const int world = worldOfRoom(name);
  // World 0 stands for a room that belongs to no world, which skips the whole block.
  if (world != 0) {
    const std::string w = "M" + std::to_string(world);
    // A death brings the transition soonest; the finish panel, the pause panel and the
    // skies of the world's levels follow.
    add(worldPicture(world, "Transition"));
    // For world 2 this takes the names that begin with "backM2". The broader scan at the end of
    // the block would find them as well; adding them here puts them ahead of the panels and the
    // common pictures.
    for (const auto& [n, s] : game.sprites().all())
      if (n.rfind("back" + w, 0) == 0 && n.find("Intro") == std::string::npos) add(n);
    add(worldPicture(world, "Complete"));
    add(worldPicture(world, "Pause"));
    for (const char* n : kLevelCommon) add(n);
    // The card objects all draw from this one sprite, each showing its own frame, so a single
    // entry serves whichever card opens the level.
    if (isCardRoom(name)) add("sprtTutorialCards");
    // The world's tiles and devices, for the level a level select's card leads into.
    for (const auto& [n, s] : game.sprites().all())
      if (n.find(w) != std::string::npos && n.find("Intro") == std::string::npos) add(n);
  }
  // This is a separate test, not an else: a room whose name starts with "Menu" and which also has
  // a world gets both groups, with the menu pictures last.
  if (isMenu(name))
    for (const char* n : kMenus) add(n);
  return out;
}

void prefetchArt(engine::Game& game, engine::Room& room) {
  std::vector<const engine::Sprite*> sprites;
  // The lookup finds a sprite for every name, because artAhead kept only those the same collection
  // knows. The vector keeps the list's order, so the priority reaches the backend unchanged.
  for (const std::string& n : artAhead(game, room)) sprites.push_back(game.sprites().find(n));
  game.graphics().prefetch(sprites);
}

}  // namespace tarnel
