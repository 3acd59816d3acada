#pragma once
// What every menu screen's objects share: their drawing layers, the click, the link
// endpoints, and buttons whose picture is stretched with the view's width.
#include <string>

#include "engine/instance.h"

namespace tarnel {

// Drawing layers of the menu screens, nearest last: the dark veil (over the room's own
// background layers, which the engine draws first), the backdrop, the scrolling panels,
// then the buttons (depth 0) and the corner buttons on top. The veil dims whatever the
// backdrop and the panels leave uncovered.
namespace menu_layer {
inline constexpr double kDark = 1100;
inline constexpr double kBackdrop = 1000;
inline constexpr double kPanels = 900;
inline constexpr double kCorner = -10;
}  // namespace menu_layer

// The menus' button sound.
void menuClick(engine::Instance& self);

// The box a picture covers when it is drawn stretched to w × h from its top-left (x, y):
// that is where a player sees the button, so that is where it takes touches.
engine::Box stretchedBox(double x, double y, double w, double h);

// The web links of the main menu. Their endpoints live in the game's configuration file
// (section "Links"); only an https:// address is ever opened, so a missing or mistyped
// value does nothing.
namespace links {
inline constexpr const char* kSection = "Links";
inline constexpr const char* kSocial = "social";        // the game's page on a social network
inline constexpr const char* kMicroblog = "microblog";  // the maker's microblog account
inline constexpr const char* kSite = "site";            // the game's page on the maker's site
// The maker's page in each platform's store, by platform code (1, 2, 3); empty for the
// platforms without one.
std::string storeKey(double config);
// The configured address of a link, or "" when it is not one the game may open.
std::string endpoint(const std::string& key);
// Opens the link when it has an address.
void open(engine::Game& game, const std::string& key);
}  // namespace links

}  // namespace tarnel
