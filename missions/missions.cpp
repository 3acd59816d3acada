/*
 * Decides from the current counters whether a mission is met, and maps each mission kind to its
 * icons for the bar and the finish screen.
 */
#include "missions/missions.h"

#include "engine/util.h"

namespace tarnel {

bool missionMet(MissionKind kind, const Globals& g) {
  switch (kind) {
    case MissionKind::Deaths:
      // Deaths must stay above 0, and a value approximately 0 fails too, whereas jumps and time
      // still pass at exactly 0.
      return g.deaths > 0 && !engine::approx(g.deaths, 0);
    case MissionKind::NoGems:
      return engine::approx(g.items, g.noitems);
    case MissionKind::Jumps:
      return engine::atLeast(g.jumps, 0);
    case MissionKind::Time:
      return engine::atLeast(g.time, 0);
    case MissionKind::Gems:
      return engine::approx(g.items, 3);
  }
  return false;
}

const char* barIcon(MissionKind kind) {
  switch (kind) {
    case MissionKind::Deaths:
      return "sprtMortes";
    case MissionKind::NoGems:
      return "sprtNoDiamantes";
    case MissionKind::Jumps:
      return "sprtSaltos";
    case MissionKind::Time:
      return "sprtRelogio";
    case MissionKind::Gems:
      return "sprtDiamantes";
  }
  return "";
}

int finishIconFrame(MissionKind kind) {
  switch (kind) {
    case MissionKind::Time:
      return 0;
    case MissionKind::Gems:
      return 1;
    case MissionKind::NoGems:
      return 2;
    case MissionKind::Jumps:
      return 3;
    case MissionKind::Deaths:
      return 4;
  }
  // The fallback must stay within 0 to 4, because finishIcon uses the result as an index without
  // checking it.
  return 0;
}

const char* finishIcon(MissionKind kind) {
  // The order follows finishIconFrame: Time gives 0 and so objFinishClock0, Deaths gives 4 and so
  // objFinishClock4.
  static const char* const names[] = {"objFinishClock0", "objFinishClock1", "objFinishClock2",
                                      "objFinishClock3", "objFinishClock4"};
  return names[finishIconFrame(kind)];
}

}  // namespace tarnel
