#include "core/bar.h"

#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "engine/game.h"
#include "missions/level_table.h"
#include "missions/missions.h"

namespace tarnel {

namespace {

struct Picture {
  const char* sprite;
  double x, w, h;
};

// The three mission icons of each layout, top edge at y 7.
constexpr Picture kIcons[4][3] = {
    // 1: no gems, jumps, gems
    {{"sprtNoDiamantes", 10, 40, 42}, {"sprtSaltos", 120, 51, 27}, {"sprtDiamantes", 230, 40, 42}},
    // 2: deaths, jumps, gems
    {{"sprtMortes", 10, 78, 43}, {"sprtSaltos", 134, 51, 27}, {"sprtDiamantes", 244, 40, 42}},
    // 3: no gems, time, gems
    {{"sprtNoDiamantes", 10, 40, 42}, {"sprtRelogio", 120, 46, 44}, {"sprtDiamantes", 230, 40, 42}},
    // 4: deaths, time, gems
    {{"sprtMortes", 10, 78, 43}, {"sprtRelogio", 134, 46, 44}, {"sprtDiamantes", 244, 40, 42}},
};
constexpr double kIconTop = 7;

// The pictures of the three bar buttons, top edge at y 0.
constexpr Picture kButtons[3] = {
    {"sprtRestartButton", 678, 62, 72},
    {"sprtSkipButton", 750, 62, 72},
    {"sprtPauseButton", 822, 62, 72},
};

// Where each column's value sits: layouts 1 and 3, then 2 and 4.
constexpr double kAnchors[2][3] = {{66, 181, 280}, {85, 195, 294}};
constexpr double kMarkTop = 10, kMarkSize = 38, kNumberMiddle = 28, kNumberSize = 26;
constexpr double kStripHeight = 56, kStripAlpha = 0.9;

// The layout 1..4, or 0 for any other value of `comb`.
int layout() {
  const double c = G().comb;
  for (int l = 1; l <= 4; ++l)
    if (engine::approx(c, l)) return l;
  return 0;
}

bool starStored(double mission) {
  return engine::approx(mission, 1);
}

}  // namespace

BarValue barValue(int column) {
  const Globals& g = G();
  MissionKind kind;
  if (column < 1 || column > 3 || !missionOfLayout(g.comb, column - 1, kind)) return {};
  const double stored[3] = {g.mission1, g.mission2, g.mission3};
  if (starStored(stored[column - 1])) return {BarValue::Done};
  // The gems column counts the gems taken, met or not; the others show their count while
  // the mission holds and the fail mark once it is lost.
  if (kind == MissionKind::Gems) return {BarValue::Number, g.items};
  if (!missionMet(kind, g)) return {BarValue::Fail};
  switch (kind) {
    case MissionKind::Deaths:
      return {BarValue::Number, g.deaths};
    case MissionKind::NoGems:
      return {BarValue::Number, g.items};
    case MissionKind::Jumps:
      return {BarValue::Number, g.jumps};
    case MissionKind::Time:
      return {BarValue::Number, g.time};
    case MissionKind::Gems:
      break;
  }
  return {};
}

std::string barNumber(double v) {
  char buf[32];
  const double r = std::round(v);
  if (engine::approx(v, r))
    std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  else
    std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

void drawBarPicture(engine::Game& game, double viewW, double viewH, bool dark) {
  engine::Draw& d = game.draw();
  const double s = designScale();
  if (dark) d.backgroundStretched(game.sprite("backDark"), 0, 0, viewW, viewH);
  d.colour = engine::kBlack;
  d.alpha = kStripAlpha;
  d.rect(0, 0, viewW, kStripHeight * s);
  d.alpha = 1;
  d.colour = engine::kWhite;
  if (const int l = layout())
    for (const Picture& p : kIcons[l - 1])
      d.spriteStretched(game.sprite(p.sprite), 0, p.x * s, kIconTop, p.w * s, p.h * s);
  for (const Picture& p : kButtons)
    d.spriteStretched(game.sprite(p.sprite), 0, p.x * s, 0, p.w * s, p.h * s);
}

void drawBarValues(engine::Game& game, double ox, double oy) {
  const int l = layout();
  if (l == 0) return;
  engine::Draw& d = game.draw();
  const double s = designScale();
  const double* anchors = kAnchors[(l == 2 || l == 4) ? 1 : 0];
  for (int column = 1; column <= 3; ++column) {
    const BarValue v = barValue(column);
    const double x = ox + anchors[column - 1] * s;
    switch (v.kind) {
      case BarValue::Done:
      case BarValue::Fail:
        d.spriteStretched(game.sprite(v.kind == BarValue::Done ? "sprtDone" : "sprtFail"), 0, x,
                          oy + kMarkTop, kMarkSize * s, kMarkSize * s);
        break;
      case BarValue::Number:
        d.colour = engine::kWhite;
        d.alpha = 1;
        d.text(x, oy + kNumberMiddle, barNumber(v.number), kNumberSize * s, engine::HAlign::Left,
               engine::VAlign::Middle);
        break;
      case BarValue::Nothing:
        break;
    }
  }
}

}  // namespace tarnel
