#pragma once
// The kinds of room the game has, and the one table of its screens outside the levels:
// for each, what kind it is, where back leads from it, how its backdrop is drawn and
// whether the dark veil covers it. Everything that asks "which screen is this" asks here.
#include <span>
#include <string>
#include <string_view>

namespace tarnel {

enum class RoomKind {
  Other,        // the start-up room
  Splash,       // the maker's logo, before the main menu
  Menu,         // the main menu and the screens under it
  LevelSelect,  // a world's level cards, MenuM1 to MenuM4
  Intro,        // the world-1 story before its first level
  Level,        // M<w>L<n>
};

struct Screen {
  std::string_view name{};
  RoomKind kind = RoomKind::Menu;
  int world = 0;                  // the world of a level select or the intro
  std::string_view backKey{};     // where the back key leads ("": no room change)
  std::string_view backButton{};  // where the on-screen back arrow leads
  bool keyEndsGame = false;       // the back key ends the game instead
  std::string_view halves{};      // a backdrop of two halves meeting at the centre ("": none)
  bool veiled = true;             // objDark lays its veil over the screen
  std::string_view panels{};      // the tall panels objScroll draws: their stem and count
  int panelCount = 0;
};

// Every screen, splash, menus, level selects and intro.
std::span<const Screen> screens();
// The screen of that name, or null (a level, the start-up room, an unknown name).
const Screen* screen(std::string_view room);
RoomKind roomKind(const std::string& room);
// A menu in the wide sense: the menus, the level selects and the intro, where no level
// is being played.
bool isMenuRoom(const std::string& room);

}  // namespace tarnel
