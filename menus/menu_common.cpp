#include "menus/menu_common.h"

#include "engine/game.h"
#include "engine/util.h"
#include "missions/service_config.h"

namespace tarnel {

void menuClick(engine::Instance& self) {
  self.game().audio().playSound("sndClick", 1);
}

engine::Box stretchedBox(double x, double y, double w, double h) {
  return {x, y, x + w, y + h};
}

namespace links {

std::string storeKey(double config) {
  if (engine::approx(config, 1)) return "moregames_android";
  if (engine::approx(config, 2)) return "moregames_ios";
  if (engine::approx(config, 3)) return "moregames_windowsphone";
  return "";
}

std::string endpoint(const std::string& key) {
  if (key.empty()) return "";
  const std::string url = config::value(kSection, key);
  // An address with nothing after the scheme is no page either.
  const std::string scheme = "https://";
  if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return "";
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return "";
  return url;
}

void open(engine::Game& game, const std::string& key) {
  const std::string url = endpoint(key);
  if (!url.empty()) game.platform().openUrl(url);
}

}  // namespace links

}  // namespace tarnel
