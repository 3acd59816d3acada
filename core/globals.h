#pragma once
// The game's global values. Every game value is a real number, as the levels and the
// save files use them; flags are 0 or 1.
#include <string>

namespace engine {
class Game;
}

namespace tarnel {

struct Globals {
  // Level state.
  double pause = 0;      // 1 while the level is frozen
  double nogravity = 1;  // 1 keeps the magnet field and the swim zones active
  double canwork = 1;    // the gravity gates are usable
  double pux = 0;        // the monkey's pull
  // Settings and platform.
  double sound = 1;   // 1 on, 0 off
  double Config = 0;  // platform: 1 Android, 2 iOS, 3 Windows Phone, 4 Tizen, 5 Windows, 0 other
  // Display, set once in the first frame.
  double device_w = 0, device_h = 0;
  double width = 896, height = 504;
  // Run counters of the level being played.
  double complete = 0;
  double isplaying = 0;
  double items = 0;
  double noitems = 0;
  double jumps = 0;
  double deaths = 0;
  double time = 0;
  double comb = 0;
  double mission1 = 0, mission2 = 0, mission3 = 0;
  // Lifetime counters, saved in the progress file.
  double deathstotal = 0, jumpstotal = 0, replaystotal = 0;
  // Stars earned in each world, counted by the world select.
  double m1starstotal = 0, m2starstotal = 0, m3starstotal = 0, m4starstotal = 0;
};

// The globals of the game that is running.
Globals& G();
// The globals of a given game, running or not.
Globals& G(engine::Game& game);

inline constexpr int kWorlds = 4;
inline constexpr int kLevelsPerWorld = 30;

// A room name's world and level: M<w>L<n> is (w, n); a level select MenuM<w> is (w, 0),
// and so is the world-1 intro MenuM1Intro. Every other room is (0, 0).
struct RoomPlace {
  int world = 0;
  int level = 0;
  bool isLevel() const { return level > 0; }
  // One of the game's four worlds (a name like M7L1 parses, but is none of them).
  bool inGame() const { return world >= 1 && world <= kWorlds; }
};
RoomPlace roomPlace(const std::string& roomName);
std::string levelRoom(int world, int level);

// Design frame: screen layouts are drawn for 896 × 504; x is scaled to the view width.
inline double designX(double x) {
  return x * G().width / 896.0;
}
inline double designScale() {
  return G().width / 896.0;
}

}  // namespace tarnel
