#pragma once
// The bar over a level: what it shows and where, in the design frame of 896 × 504
// (x scaled to the view's width, picture sizes scaled on both axes, y as it stands).
#include <string>

namespace engine {
class Game;
}

namespace tarnel {

// What a mission column shows.
struct BarValue {
  enum Kind { Nothing, Number, Done, Fail } kind = Nothing;
  double number = 0;
};

// The live value of column 1, 2 or 3 for the current run counters and `comb`.
BarValue barValue(int column);

// The bar's picture, drawn into the current target from (0, 0): with `dark`, backDark
// over the whole view first; the strip; the mission icons of `comb`; the three button
// pictures.
void drawBarPicture(engine::Game& game, double viewW, double viewH, bool dark);

// The three live values, over the bar whose top-left is at (ox, oy) in the room.
void drawBarValues(engine::Game& game, double ox, double oy);

// How a number is shown on the bar.
std::string barNumber(double v);

}  // namespace tarnel
