/*
 * Answers questions about a room from its name alone. A name is first looked up in the constant
 * table of screens; one that is not there is parsed as a level name, and what fails both is
 * `Other`. `isMenuRoom` builds on that answer, so a new screen needs only its row here to be
 * classified everywhere.
 */
#include "core/rooms.h"

#include <algorithm>

#include "core/globals.h"

namespace tarnel {

namespace {

constexpr RoomKind kMenu = RoomKind::Menu, kSelect = RoomKind::LevelSelect;

// Fields a row leaves out take the defaults of `Screen`: MenuUC, for example, has no backdrop and
// is veiled. The named fields must keep the order in which `Screen` declares them, or the table
// does not compile.
constexpr Screen kScreens[] = {
    {.name = "Orvane", .kind = RoomKind::Splash},
    {.name = "MenuPrincipal",
     .kind = kMenu,
     .keyEndsGame = true,
     .halves = "backMainMenu",
     .veiled = false},
    {.name = "MenuMundos",
     .kind = kMenu,
     .backKey = "MenuPrincipal",
     .backButton = "MenuPrincipal",
     .halves = "backMenuMundos",
     .veiled = false},
    {.name = "MenuOptions",
     .kind = kMenu,
     .backKey = "MenuPrincipal",
     .backButton = "MenuPrincipal",
     .halves = "backOptions",
     .veiled = false},
    {.name = "MenuHTP",
     .kind = kMenu,
     .backKey = "MenuOptions",
     .backButton = "MenuOptions",
     .panels = "backHTP",
     .panelCount = 3},
    {.name = "MenuAchievements",
     .kind = kMenu,
     .backKey = "MenuOptions",
     .backButton = "MenuOptions",
     .halves = "backAchievements"},
    {.name = "MenuCredits",
     .kind = kMenu,
     .backKey = "MenuOptions",
     .backButton = "MenuOptions",
     .halves = "backCredits"},
    {.name = "MenuUC", .kind = kMenu, .backKey = "MenuMundos", .backButton = "MenuMundos"},
    {.name = "MenuM1",
     .kind = kSelect,
     .world = 1,
     .backKey = "MenuMundos",
     .backButton = "MenuMundos",
     .veiled = false},
    {.name = "MenuM2",
     .kind = kSelect,
     .world = 2,
     .backKey = "MenuMundos",
     .backButton = "MenuMundos",
     .veiled = false},
    {.name = "MenuM3",
     .kind = kSelect,
     .world = 3,
     .backKey = "MenuMundos",
     .backButton = "MenuMundos",
     .veiled = false},
    {.name = "MenuM4",
     .kind = kSelect,
     .world = 4,
     .backKey = "MenuMundos",
     .backButton = "MenuMundos",
     .veiled = false},
    // The intro's back key belongs to its skip button, which leads on into the world; its
    // back arrow changes nothing.
    {.name = "MenuM1Intro",
     .kind = RoomKind::Intro,
     .world = 1,
     .backKey = "MenuM1",
     .panels = "backM1Intro",
     .panelCount = 6},
};

}  // namespace

std::span<const Screen> screens() {
  return kScreens;
}

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid for the whole run and must not be freed.
const Screen* screen(std::string_view room) {
  auto it = std::find_if(std::begin(kScreens), std::end(kScreens),
                         [&](const Screen& s) { return s.name == room; });
  return it == std::end(kScreens) ? nullptr : &*it;
}

// The table wins over the name's pattern: "MenuM2" gives LevelSelect from its row, "M2L28" has no
// row and is parsed as a Level, and "Init" ends as Other.
RoomKind roomKind(const std::string& room) {
  if (const Screen* s = screen(room)) return s->kind;
  return roomPlace(room).isLevel() ? RoomKind::Level : RoomKind::Other;
}

// The splash counts as no menu here, although it has a row in the table.
bool isMenuRoom(const std::string& room) {
  const RoomKind k = roomKind(room);
  return k == RoomKind::Menu || k == RoomKind::LevelSelect || k == RoomKind::Intro;
}

}  // namespace tarnel
