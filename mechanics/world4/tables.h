#pragma once
// The level data of world 4's devices: which levels each device works in and with what
// values, keyed by room. A room missing from a table leaves that device idle there.
#include "mechanics/devices.h"

namespace tarnel {

// A velocity in pixels per frame; y grows downwards, so "up 11" is {0, -11}.
struct Velocity {
  double h = 0, v = 0;
};

// What a cannon trigger starts in its room: the cannons it arms (and whose fuses it
// shows) and the frames until their first shot.
struct CannonStart {
  int delay;
  bool cannon1, cannon2;
};
const RoomTable<CannonStart>& cannonTrigger1Table();
const RoomTable<CannonStart>& cannonTrigger2Table();

// A hostile cannon's rhythm and its balls' flight in a room.
struct CannonFire {
  int period;
  Velocity ball;
};
const RoomTable<CannonFire>& cannon1Table();
const RoomTable<CannonFire>& cannon2Table();

// The good balls' flight, by colour; a colour's switch works exactly in the rooms of its
// colour's table.
const RoomTable<Velocity>& goodBallATable();
const RoomTable<Velocity>& goodBallBTable();

// The speed the monkey trigger gives every monkey of its room (negative: to the left).
const RoomTable<double>& monkeyWalkTable();

// The speeds the ring trigger gives the two rings (0: that ring stays still).
struct RingSpeeds {
  double ring1, ring2;
};
const RoomTable<RingSpeeds>& ringTable();

// The levels whose fire switch puts the fire walls out.
bool fireSwitchWorks(const std::string& room);

}  // namespace tarnel
