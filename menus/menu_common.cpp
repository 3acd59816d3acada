#include "menus/menu_common.h"

#include <cctype>
#include <cstdio>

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

namespace {

// Why a configured address is not opened, or "" when it may be.
std::string refusal(const std::string& url) {
  if (url.empty()) return "no address is configured";
  // The scheme is case-blind ("HTTPS://" is the same page); an address with nothing
  // after it is no page either.
  const std::string scheme = "https://";
  bool https = url.size() > scheme.size();
  for (size_t i = 0; https && i < scheme.size(); ++i)
    https = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
  if (!https) return "it is not an https:// address";
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 127)
      return "it holds a space or a control character";
  return "";
}

// A value quoted in a message: short, and printable.
std::string excerpt(const std::string& text) {
  constexpr size_t kMost = 48;
  std::string out;
  for (size_t i = 0; i < text.size() && i < kMost; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    out += c < ' ' || c == 127 ? '?' : static_cast<char>(c);
  }
  if (text.size() > kMost) out += "...";
  return out;
}

}  // namespace

std::string endpoint(const std::string& key) {
  if (key.empty()) return "";
  const std::string url = config::value(kSection, key);
  return refusal(url).empty() ? url : "";
}

void open(engine::Game& game, const std::string& key) {
  // A platform without a store page has no link to open: nothing to tell.
  if (key.empty()) return;
  const std::string url = config::value(kSection, key);
  const std::string why = refusal(url);
  if (why.empty()) {
    game.platform().openUrl(url);
    return;
  }
  std::fprintf(stderr, "tarnel: link \"%s\" of %s not opened: %s%s\n", key.c_str(),
               config::path().c_str(), why.c_str(),
               url.empty() ? "" : (" (\"" + excerpt(url) + "\")").c_str());
}

}  // namespace links

}  // namespace tarnel
