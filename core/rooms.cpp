#include "core/rooms.h"

#include <algorithm>

#include "core/globals.h"

namespace tarnel {

namespace {

constexpr RoomKind kMenu = RoomKind::Menu, kSelect = RoomKind::LevelSelect;

// name, kind, world, back key, back button, key ends game, halves, veiled, panels, count
constexpr Screen kScreens[] = {
    {"Orvane", RoomKind::Splash},
    {"MenuPrincipal", kMenu, 0, "", "", true, "backMainMenu", false},
    {"MenuMundos", kMenu, 0, "MenuPrincipal", "MenuPrincipal", false, "backMenuMundos", false},
    {"MenuOptions", kMenu, 0, "MenuPrincipal", "MenuPrincipal", false, "backOptions", false},
    {"MenuHTP", kMenu, 0, "MenuOptions", "MenuOptions", false, "", true, "backHTP", 3},
    {"MenuAchievements", kMenu, 0, "MenuOptions", "MenuOptions", false, "backAchievements"},
    {"MenuCredits", kMenu, 0, "MenuOptions", "MenuOptions", false, "backCredits"},
    {"MenuUC", kMenu, 0, "MenuMundos", "MenuMundos"},
    {"MenuM1", kSelect, 1, "MenuMundos", "MenuMundos", false, "", false},
    {"MenuM2", kSelect, 2, "MenuMundos", "MenuMundos", false, "", false},
    {"MenuM3", kSelect, 3, "MenuMundos", "MenuMundos", false, "", false},
    {"MenuM4", kSelect, 4, "MenuMundos", "MenuMundos", false, "", false},
    // The intro's back key belongs to its skip button, which leads on into the world; its
    // back arrow changes nothing.
    {"MenuM1Intro", RoomKind::Intro, 1, "MenuM1", "", false, "", true, "backM1Intro", 6},
};

}  // namespace

std::span<const Screen> screens() {
  return kScreens;
}

const Screen* screen(std::string_view room) {
  auto it = std::find_if(std::begin(kScreens), std::end(kScreens),
                         [&](const Screen& s) { return s.name == room; });
  return it == std::end(kScreens) ? nullptr : &*it;
}

RoomKind roomKind(const std::string& room) {
  if (const Screen* s = screen(room)) return s->kind;
  return roomPlace(room).isLevel() ? RoomKind::Level : RoomKind::Other;
}

bool isMenuRoom(const std::string& room) {
  const RoomKind k = roomKind(room);
  return k == RoomKind::Menu || k == RoomKind::LevelSelect || k == RoomKind::Intro;
}

}  // namespace tarnel
