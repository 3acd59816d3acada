/*
 * Fetches the globals kept in each game's own state, and converts between room names and world and
 * level numbers, with (0, 0) meaning no match.
 */
#include "core/globals.h"

#include <cctype>
#include <memory>

#include "core/rooms.h"
#include "engine/game.h"

namespace tarnel {

Globals& G() {
  return G(engine::Game::current());
}

Globals& G(engine::Game& game) {
  return game.state<Globals>();
}

namespace {
// Reads a whole number from s at i; false when there is none or it does not fit.
bool readNumber(const std::string& s, size_t& i, int& out) {
  const size_t start = i;
  long v = 0;
  // Stopping after four digits keeps v at 9999 or less; a fifth digit fails the test below.
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && i - start < 4)
    v = v * 10 + (s[i++] - '0');
  if (i == start || (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))) return false;
  out = static_cast<int>(v);
  return true;
}
}  // namespace

RoomPlace roomPlace(const std::string& name) {
  // The screen table goes first: "MenuM1Intro" would fail the parse below, which allows nothing
  // after the digits.
  if (const Screen* s = screen(name); s && s->world) return {s->world, 0};
  size_t i = 0;
  int w = 0, n = 0;
  if (name.rfind("MenuM", 0) == 0) {
    i = 5;
    if (readNumber(name, i, w) && i == name.size() && w >= 1) return {w, 0};
    return {};
  }
  if (name.size() > 1 && name[0] == 'M') {
    i = 1;
    if (!readNumber(name, i, w) || i >= name.size() || name[i] != 'L') return {};
    ++i;
    // "M4L22" gives (4, 22); a zero or trailing text gives (0, 0).
    if (readNumber(name, i, n) && i == name.size() && w >= 1 && n >= 1) return {w, n};
  }
  return {};
}

std::string levelRoom(int world, int level) {
  return "M" + std::to_string(world) + "L" + std::to_string(level);
}

}  // namespace tarnel
