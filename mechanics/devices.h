#pragma once
// What the devices of every world share: their per-level tables, how they step to
// their limit markers, timed and one-shot switches, touch triggers, sounds that only
// play near the hero, and facing the way they move. Each device only configures these.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "core/freeze.h"
#include "engine/game.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace tarnel {

// A device's values for the levels it works in, keyed by room name. A room missing
// from the table leaves the device inert in that respect.
template <class Row>
class RoomTable {
 public:
  RoomTable(std::initializer_list<std::pair<const std::string, Row>> rows) : rows_(rows) {}
  const Row* find(const std::string& room) const {
    auto it = rows_.find(room);
    return it == rows_.end() ? nullptr : &it->second;
  }
  const Row* here() const { return find(engine::Game::current().room().name()); }
  bool has(const std::string& room) const { return rows_.count(room) != 0; }
  const std::map<std::string, Row>& rows() const { return rows_; }

 private:
  std::map<std::string, Row> rows_;
};

// The levels a device works in, for devices with no values beyond that.
class RoomList {
 public:
  RoomList(std::initializer_list<std::string> rooms) : rooms_(rooms) {}
  bool has(const std::string& room) const { return rooms_.count(room) != 0; }
  bool here() const { return has(engine::Game::current().room().name()); }
  const std::set<std::string>& rooms() const { return rooms_; }

 private:
  std::set<std::string> rooms_;
};

// Calls f for every active instance of `kind` (descendants and family members included),
// for acts whose target is data rather than a type (a switch's wall set, a drain's water).
template <class F>
void eachOf(engine::Room& room, const engine::Kind& kind, F&& f) {
  for (engine::Instance* i : room.snapshot(kind))
    if (i->inPlay() && !i->destroyed()) f(*i);
}

// ---- limit stepping -------------------------------------------------------------------

enum class Axis { Horizontal, Vertical };
// What a mover does at its marker: stop (s becomes 0), bounce (s becomes −s and the
// frame's remaining steps go back) or slow (s drops by 1 for each blocked step).
enum class AtLimit { Stop, Bounce, Slow };

// Walks speed s out one pixel at a time along one axis, each step taken only when the
// mover's shape moved by it would meet no active marker. The step count is fixed first.
void stepToLimit(engine::Instance& self, double& s, Axis axis, const engine::Kind& marker,
                 AtLimit rule);
// Both axes: the vertical one fully first, then the horizontal one.
void stepToLimits(engine::Instance& self, double& hspd, double& vspd, const engine::Kind& marker,
                  AtLimit rule);

// ---- sound and facing -----------------------------------------------------------------

// The gap between the boxes of a device and the hero; unlimited when no hero is in play.
double distanceToHero(const engine::Instance& self);
// Plays a device's sound only while the hero is nearer than `range`.
void soundInRange(const engine::Instance& self, const std::string& sound, double range,
                  int priority = 1);
// Mirrors the image to the sign of the change in x since the last frame (unchanged
// when x did not change). Called at the end of the frame.
void faceMotion(engine::Instance& self);

// ---- switches and triggers ------------------------------------------------------------

// A switch the hero presses by touching it, that springs back after its room's time.
// Subclasses give the room table, frames, sound and what pressing and releasing do.
class TimedSwitch : public engine::Instance {
  TARNEL_OBJECT(TimedSwitch, engine::Instance)
 public:
  double active = 0;

  void onCreate() override;
  void onAlarm(int n) override;
  // The freeze: timers saved at the end of the frame in which the level froze, given
  // back at the end of the first running frame.
  void onEndStep() override;
  // The contact handler: the hero touches the switch.
  void touched(engine::Instance& hero);

 protected:
  // The press time in this room, or none when the room is not in the switch's table. A
  // time of -1 sets no timer: the switch then stays pressed for the rest of the visit.
  virtual std::optional<int> pressTime() const = 0;
  virtual int idleFrame() const = 0;
  virtual int pressedFrame() const = 0;
  virtual std::string sound() const = 0;
  // Which timers the freeze holds (timer 0 always; the power switches add timer 1).
  virtual uint16_t frozenTimers() const { return freeze::timer(0); }
  // Writes made on every touch, whatever the state and the room.
  virtual void onAnyTouch() {}
  virtual void pressed() = 0;   // the room's action, after the timers are set
  virtual void released() = 0;  // the reverse action, when timer 0 fires
  virtual void timer1() {}
  PauseFreeze savingalarm;
};

// A switch pressed once for the rest of the room visit.
class OneShotSwitch : public engine::Instance {
  TARNEL_OBJECT(OneShotSwitch, engine::Instance)
 public:
  double active = 0;
  void onCreate() override;
  void touched(engine::Instance& hero);

 protected:
  virtual bool worksHere() const { return true; }
  virtual int idleFrame() const { return 0; }
  virtual int pressedFrame() const { return 1; }
  virtual std::string sound() const = 0;
  virtual void pressed() = 0;
};

// An object whose only behaviour is what it sets going when the hero touches it; it acts
// once per room visit. Triggers that `stayOutsideTable` remain (doing nothing) in rooms
// outside their table; the others remove themselves in any room.
class TouchTrigger : public engine::Instance {
  TARNEL_OBJECT(TouchTrigger, engine::Instance)
 public:
  void touched(engine::Instance& hero);

 protected:
  virtual bool inTable() const = 0;
  virtual bool stayOutsideTable() const { return false; }
  virtual void fire() = 0;  // sets the targets going; called only in a room of the table
};

}  // namespace tarnel
