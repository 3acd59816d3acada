/*
 * Holds the per-room settings of world 4's devices as constant tables, each built on the first
 * call of its function and kept until the program ends, so callers can hold references into them.
 * The cannon tables depend on each other: a trigger entry that arms a cannon goes with a firing
 * entry for the same room. The fire switch uses a level range instead of a table.
 */
#include "mechanics/world4/tables.h"

#include "core/globals.h"

namespace tarnel {

namespace {
// These four take a positive speed and put the sign in themselves: left(11) is {-11, 0}.
constexpr Velocity right(double s) {
  return {s, 0};
}
constexpr Velocity left(double s) {
  return {-s, 0};
}
constexpr Velocity up(double s) {
  return {0, -s};
}
constexpr Velocity down(double s) {
  return {0, s};
}
}  // namespace

const RoomTable<CannonStart>& cannonTrigger1Table() {
  // M4L12 and M4L13 arm both cannons from this one trigger, so they have no entry in the second
  // trigger's table. M4L11 arms only cannon 1 here, after 30 frames.
  static const RoomTable<CannonStart> table{
      {"M4L11", {30, true, false}}, {"M4L12", {1, true, true}},   {"M4L13", {60, true, true}},
      {"M4L14", {60, true, false}}, {"M4L15", {30, true, false}}, {"M4L16", {30, true, false}},
      {"M4L17", {30, true, false}}, {"M4L18", {30, true, false}}, {"M4L19", {30, true, false}},
      {"M4L20", {30, true, false}}, {"M4L22", {30, true, false}}, {"M4L24", {10, true, false}},
      {"M4L26", {10, true, false}}, {"M4L27", {10, true, false}}, {"M4L28", {10, true, false}},
      {"M4L30", {30, true, false}},
  };
  return table;
}

const RoomTable<CannonStart>& cannonTrigger2Table() {
  // Each of these rooms also has an entry for the first trigger, which leaves cannon 2 to this
  // one.
  static const RoomTable<CannonStart> table{
      {"M4L11", {1, false, true}},
      {"M4L18", {30, false, true}},
      {"M4L20", {30, false, true}},
  };
  return table;
}

const RoomTable<CannonFire>& cannon1Table() {
  // The rooms match those of the first trigger's table; add or remove a room in both.
  static const RoomTable<CannonFire> table{
      {"M4L11", {70, right(10)}}, {"M4L12", {60, up(11)}},    {"M4L13", {70, right(10)}},
      {"M4L14", {60, right(10)}}, {"M4L15", {40, left(11)}},  {"M4L16", {40, right(10)}},
      {"M4L17", {50, right(10)}}, {"M4L18", {60, left(11)}},  {"M4L19", {50, left(11)}},
      {"M4L20", {50, right(10)}}, {"M4L22", {60, right(10)}}, {"M4L24", {40, right(10)}},
      {"M4L26", {40, left(11)}},  {"M4L27", {50, right(10)}}, {"M4L28", {50, right(10)}},
      {"M4L30", {50, left(11)}},
  };
  return table;
}

const RoomTable<CannonFire>& cannon2Table() {
  // These are the five rooms where one of the two triggers arms cannon 2.
  static const RoomTable<CannonFire> table{
      {"M4L11", {70, left(12)}}, {"M4L12", {90, down(12)}}, {"M4L13", {70, left(12)}},
      {"M4L18", {70, left(12)}}, {"M4L20", {80, up(12)}},
  };
  return table;
}

const RoomTable<Velocity>& goodBallATable() {
  static const RoomTable<Velocity> table{
      {"M4L12", up(12)},   {"M4L13", left(12)}, {"M4L14", down(12)},  {"M4L15", up(12)},
      {"M4L16", up(12)},   {"M4L17", left(12)}, {"M4L18", down(12)},  {"M4L19", down(12)},
      {"M4L20", down(12)}, {"M4L21", left(12)}, {"M4L22", right(12)}, {"M4L23", up(12)},
      {"M4L24", up(12)},   {"M4L25", down(12)}, {"M4L26", right(12)}, {"M4L27", left(12)},
      {"M4L28", down(12)}, {"M4L29", up(12)},
  };
  return table;
}

const RoomTable<Velocity>& goodBallBTable() {
  // Every room here is also in the first colour's table, but not the reverse: M4L12 has only the
  // first colour.
  static const RoomTable<Velocity> table{
      {"M4L15", left(12)}, {"M4L16", right(12)}, {"M4L17", left(12)}, {"M4L18", up(12)},
      {"M4L19", up(12)},   {"M4L20", up(12)},    {"M4L21", up(12)},   {"M4L23", down(12)},
      {"M4L24", left(12)}, {"M4L25", left(12)},  {"M4L26", left(12)}, {"M4L27", left(12)},
      {"M4L29", down(12)},
  };
  return table;
}

const RoomTable<double>& monkeyWalkTable() {
  // Entries are grouped by speed, not by level: the leftward rooms come first, then the rightward
  // ones.
  static const RoomTable<double> table{
      {"M4L15", -3}, {"M4L16", -3}, {"M4L18", -3}, {"M4L24", -3}, {"M4L26", -3}, {"M4L17", 2},
      {"M4L19", 2},  {"M4L20", 2},  {"M4L22", 2},  {"M4L28", 2},  {"M4L30", 2},
  };
  return table;
}

const RoomTable<RingSpeeds>& ringTable() {
  // A zero differs from a missing room: M4L23 is listed, so its trigger works although the second
  // ring stays still, while M4L28 has no entry at all.
  static const RoomTable<RingSpeeds> table{
      {"M4L23", {-2, 0}}, {"M4L24", {2, -2}}, {"M4L25", {1, -2}}, {"M4L26", {3, -2}},
      {"M4L27", {3, 1}},  {"M4L29", {3, -2}}, {"M4L30", {3, -2}},
  };
  return table;
}

bool fireSwitchWorks(const std::string& room) {
  // Both ends count: M4L25 and M4L30 pass, M4L24 does not.
  const RoomPlace p = roomPlace(room);
  return p.world == 4 && p.level >= 25 && p.level <= 30;
}

}  // namespace tarnel
