/*
 * Writes a plain-text sheet of one level room by asking the game's own tables and rule functions
 * about it, without running the game. levelSheet checks that the room is a level, prints the
 * general facts as keyed lines, then hands one Rows collector to a function per world. Those
 * functions look the room up in their device tables and add a line for what they find, so a table
 * without the room leaves no trace. The small helpers at the top turn numbers, directions and enum
 * values into the sheet's wording.
 */
#include "tools/sheet.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "core/flow.h"
#include "core/globals.h"
#include "core/hero.h"
#include "core/room_rules.h"
#include "core/views.h"
#include "engine/kind.h"
#include "mechanics/magician/magician.h"
#include "mechanics/water/water.h"
#include "mechanics/world1/power.h"
#include "mechanics/world2/doors.h"
#include "mechanics/world2/field.h"
#include "mechanics/world2/lasers.h"
#include "mechanics/world2/saws.h"
#include "mechanics/world3/archers.h"
#include "mechanics/world3/blocks.h"
#include "mechanics/world3/spikes.h"
#include "mechanics/world3/stones.h"
#include "mechanics/world4/tables.h"
#include "missions/level_table.h"

namespace tools {

namespace {

using tarnel::Axis;

// %g drops trailing zeros, so 3.0 prints as 3 and 0.50 as 0.5. It keeps six significant digits:
// 1234567 would print as 1.23457e+06.
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

const char* axisName(Axis a) {
  return a == Axis::Horizontal ? "horizontal" : "vertical";
}

// Only exactly 1 takes the singular, so 0 reads "0 frames".
std::string frames(int n) {
  return num(n) + (n == 1 ? " frame" : " frames");
}

// A flight by its direction, as the world-4 tables give it ("up at 11").
std::string flight(const tarnel::Velocity& v) {
  // Vertical speed grows downwards, so a negative one is up: (0, -11) gives "up at 11". A velocity
  // of (0, 0) is caught by this first test and reads "right at 0".
  if (v.v == 0) return std::string(v.h < 0 ? "left" : "right") + " at " + num(std::fabs(v.h));
  if (v.h == 0) return std::string(v.v < 0 ? "up" : "down") + " at " + num(std::fabs(v.v));
  return "at (" + num(v.h) + ", " + num(v.v) + ")";
}

// Jumps and Time both take their limit from the row's budget, Deaths from its own column; the
// other two kinds need no number from the row.
std::string missionName(tarnel::MissionKind k, const tarnel::LevelRow& row) {
  using tarnel::MissionKind;
  switch (k) {
    case MissionKind::Deaths:
      return "deaths within " + num(row.deaths);
    case MissionKind::NoGems:
      return "no gem taken";
    case MissionKind::Jumps:
      return "jumps within " + num(row.budget);
    case MissionKind::Time:
      return "time within " + num(row.budget) + " ticks of 30 frames";
    case MissionKind::Gems:
      return "all 3 gems";
  }
  // Reached only by a value that none of the cases names; the mission then prints as empty text.
  return "";
}

// The texts open with "; " because levelSheet appends them straight after "on a fresh entry"; no
// extra gives an empty string and leaves that line as it is.
const char* cardExtra(tarnel::CardExtra e) {
  switch (e) {
    case tarnel::CardExtra::AirJumpUsed:
      return "; the air jump starts used";
    case tarnel::CardExtra::JumpLockout:
      return "; no touch acts until 5 frames after its tap";
    case tarnel::CardExtra::None:
      break;
  }
  return "";
}

// Words for what a door switch does to the extra object at one moment. Nothing, and a value no
// case names, both read "nothing".
const char* reachName(tarnel::Reach r) {
  switch (r) {
    case tarnel::Reach::OutOfPlay:
      return "out of play";
    case tarnel::Reach::BackInPlay:
      return "back in play";
    case tarnel::Reach::Nothing:
      break;
  }
  return "nothing";
}

// The device lines: one a row of a table that names the room.
class Rows {
 public:
  explicit Rows(const std::string& room) : room_(room) {}
  void add(const std::string& what, const std::string& values) {
    // Values start after 47 characters either way: two of indent, 44 of name and padding, one
    // space. A 10-letter name gets 34 spaces of padding; one of 44 or more ends its line, and the
    // next is padded from zero.
    out_ << "  " << what;
    // A long name puts its values on a line of their own, in the values' column.
    if (what.size() >= kColumn) out_ << "\n  ";
    for (size_t n = what.size() >= kColumn ? 0 : what.size(); n < kColumn; ++n) out_ << ' ';
    out_ << ' ' << values << '\n';
    // Counted so that text() can tell a room without device lines from one that has some.
    ++count_;
  }
  const std::string& room() const { return room_; }
  std::string text() const { return count_ ? out_.str() : "  none\n"; }

 private:
  // Width of the name column, not counting the indent. Raising it moves the values of all device
  // lines together.
  static constexpr size_t kColumn = 44;
  std::string room_;
  std::ostringstream out_;
  int count_ = 0;
};

void world1Rows(Rows& r) {
  const char* names[] = {"power switch 1 (objM1Switch, objM1Electric)",
                         "power switch 2 (objM1Switch2, objM1Electric2)"};
  // Runs parallel to names: entry i of both arrays must describe the same switch.
  const tarnel::RoomTable<tarnel::PowerTimes>* tables[] = {&tarnel::switch1Times(),
                                                           &tarnel::switch2Times()};
  for (int i = 0; i < 2; ++i)
    if (const tarnel::PowerTimes* t = tables[i]->find(r.room()))
      r.add(names[i],
            "power off for " + frames(t->time) + ", warning sound after " + frames(t->warning));
}

void world2Rows(Rows& r) {
  using namespace tarnel;
  const std::string& room = r.room();
  // A saw group can stand in the axis table, the start table or both, so the findings are gathered
  // in one string and make one line at most.
  for (int g = 1; g <= 2; ++g) {
    std::string values;
    if (const Axis* a = sawAxes(g).find(room))
      values = std::string(axisName(*a)) + " between their markers, bouncing";
    // The separator goes in only if the axis table already gave text, as in "horizontal between
    // their markers, bouncing; started by objSerrasMTrigger1, ...". The std::string wrapper is
    // needed because two character literals can't be joined with +.
    if (const SawStart* s = sawStarts(g).find(room))
      values += (values.empty() ? "" : "; ") + std::string("started by objSerrasMTrigger") +
                num(s->trigger) + ", " + axisName(s->axis) + " at " + num(s->speed) +
                (s->eitherWay ? ", either way at random" : "");
    if (!values.empty())
      r.add("moving saws " + num(g) + " (objM2SerraMexida" + num(g) + ")", values);
  }
  if (trigger2WaitsForField().has(room))
    r.add("saw trigger 2 (objSerrasMTrigger2)", "out of play until the field is on");
  // These entries carry the room inside the row, so the whole table is walked, and a room with
  // several path saws gets a line for each.
  for (const auto& [kind, row] : pathSaws())
    if (row.room == room)
      r.add("path saw (" + kind + ")",
            row.path + " at " + num(row.speed) + " a frame, " +
                (row.end == engine::PathEnd::Reverse ? "back and forth"
                                                     : "round again from its start"));
  for (int c = 1; c <= 3; ++c)
    if (const DoorRow* d = doorRows(c).find(room))
      r.add("door switch " + num(c) + " (objM2Switch" + num(c) + ", objM2Porta" + num(c) + ")",
            "open for " + frames(d->time) + ", " + axisName(d->axis) + ", out at " + num(d->press) +
                ", back at " + num(d->back));
  // The same extra object is described at three moments: when the room is created, when the switch
  // is pressed and when its time runs out.
  if (const FirstSwitchExtra* e = firstSwitchExtras().find(room))
    r.add(std::string("door switch 1 also moves ") +
              (e->block ? "objBlockPlayer" : "objNoWallGrabTemp"),
          std::string("at creation ") + reachName(e->atCreation) + ", pressed " +
              reachName(e->atPress) + ", time up " + reachName(e->atReturn));
  // Pairs a table with its label, so that one loop serves both switches and a label can't slip to
  // the other table.
  const std::pair<const RoomTable<int>*, const char*> lasers[] = {
      {&laser1Times(), "laser switch 1 (objM2SwitchLaser1, objM2Laser1)"},
      {&laser2Times(), "laser switch 2 (objM2SwitchLaser2, objM2Laser2)"}};
  for (const auto& [table, name] : lasers)
    if (const int* t = table->find(room)) r.add(name, "beams off for " + frames(*t));
  if (const LaserSweep* s = laserSweeps().find(room))
    r.add("moving laser (objM2LaserMove)",
          "vertical from " + num(s->startVspd) + ", at its markers " +
              (s->atMarker == AtLimit::Bounce ? "turns back" : "stops"));
  if (const LaserRelease* l = laserReleases().find(room))
    r.add("laser switch 1 lets objM2LaserMove loose",
          "at (" + num(l->at.x) + ", " + num(l->at.y) + "), down at " + num(l->vspd));
  // The pointer tests whether the room has an entry, not whether the speed is nonzero: a stored 0
  // would still be printed.
  if (const double* lift = fieldBlockLift().find(room))
    r.add("field block (objM2Bloco1)", "moves at " + num(*lift) + " while the field is on");
  if (gatesStartLocked().has(room)) r.add("gravity gates (objGravPorta)", "start locked");
  if (fieldStartsOff(room)) r.add("magnet field (objMagnetico)", "off at the start (nogravity 0)");
}

void world3Rows(Rows& r) {
  using namespace tarnel;
  const std::string& room = r.room();
  for (int s = 1; s <= 3; ++s)
    if (const SpikeRow* row = spikeRows(s).find(room)) {
      // A negative time marks spikes that don't close again: -1 reads "open for good", while 0
      // would read "open for 0 frames".
      std::string values = std::string(axisName(row->axis)) + ", " +
                           (row->time < 0 ? "open for good" : "open for " + frames(row->time)) +
                           ", open at +" + num(kSpikeOpen) + ", close at -" + num(kSpikeClose);
      const std::string extra = spikeExtraName(*row);
      if (!extra.empty()) values += "; the press also " + extra;
      // Without partners the name for switch 1 is 42 characters and fits the column; with "and
      // objM3Picos1a)" it grows to 59, so Rows puts the values on the next line.
      r.add("spike switch " + num(s) + " (objM3Switch" + num(s) + ", objM3Picos" + num(s) +
                (row->partners ? " and objM3Picos" + num(s) + "a)" : ")"),
            values);
    }
  if (blockSwitchRooms().has(room))
    r.add("block switch (objM3SwitchB1)", "drops the falling blocks");
  if (floorSwitchRooms().has(room))
    r.add("floor switch (objM3SwitchB11)", "makes the fake floors real");
  // One room, held in a constant, has the spawner, so this is a plain comparison. The object is
  // the one named for the floor switch above, here in another role.
  if (room == kPebbleRoom)
    r.add("pebble spawner (objM3SwitchB11)", "at (" + num(kPebbleX) + ", " + num(kPebbleY) +
                                                 "), first after " + frames(kFirstPebble) +
                                                 ", then every " + frames(kPebbleEvery));
  if (pebbleFalls().has(room))
    r.add("pebbles (objM3PedraPequena)", "fall with gravity " + num(kPebbleGravity));
  if (const DrainRow* d = drainRows().find(room)) {
    // The case of both blocks must come first, since either single test would also match it and
    // drop the other block from the text.
    std::string sinks = d->bloco1 && d->bloco2 ? "objM3Bloco1 and objM3Bloco2"
                        : d->bloco1            ? "objM3Bloco1"
                        : d->bloco2            ? "objM3Bloco2"
                                               : "no block";
    r.add("drain switch (objM3SwitchB2)",
          "the water sinks at " + num(d->speed) + ", with " + sinks);
  }
  if (stoneG1Waits().has(room)) r.add("first stones (objM3PedraG1)", "wait for objM3PedraG1T");
  // The three speeds come from functions that return a number for the room, not from a lookup that
  // can miss, so the world number decides whether the line appears.
  if (roomPlace(room).world == 3)
    r.add("stone triggers (objM3PedraG1T, G2T, G3T)",
          "send their stones at " + num(stoneG1TriggerSpeed(room)) + ", " +
              num(stoneG2TriggerSpeed(room)) + " and " + num(stoneG3TriggerSpeed(room)));
  // Delay, period and arrow kind sit in separate tables and may be present in any mix; a separator
  // is added only after earlier text, and an archer with no entry gets no line.
  for (int a = 1; a <= 2; ++a) {
    std::string values;
    if (const ArcherStart* s = archerStarts(a).find(room))
      values = "first shot after " + frames(s->delay) + (s->mirrored ? ", facing left" : "");
    if (const int* p = archerPeriods(a).find(room))
      values += (values.empty() ? "" : "; ") + std::string("shoots every ") + frames(*p);
    if (a == 2 && archer2ShootsLeft().has(room))
      values += (values.empty() ? "" : "; ") + std::string("shoots objSetaLeft");
    if (!values.empty()) r.add(a == 1 ? "archer (objM3Archer)" : "archer 2 (objM3Archer2)", values);
  }
  if (const double* s = arrowSpeeds(false).find(room))
    r.add("arrows (objM3SetaDir)", "fly at " + num(*s));
  // The argument picks the table: true for the arrows that fly left, false for the others above.
  if (const double* s = arrowSpeeds(true).find(room))
    r.add("arrows (objSetaLeft)", "fly at " + num(*s));
  if (const int* d = archerTriggerDelays().find(room))
    r.add("archer trigger (objM3Trigger)", "first shots " + frames(*d) + " after its touch");
  if (const int* d = archer2TriggerDelays().find(room))
    r.add("archer 2 trigger (objM3Trigger2)", "first shots " + frames(*d) + " after its touch");
  if (const std::string* path = leapPaths().find(room)) {
    // A null kind means the leaper turns into nothing else, so it must be tested before its name
    // is read; the clause is then left out.
    const engine::Kind* becomes = leaperBecomes(room);
    r.add("leaper (objIndioJump, objM3ArcherTrigger)",
          "leaps along " + *path + (becomes ? ", then becomes " + becomes->name() : "") +
              (leaperMirrored().has(room) ? ", facing left" : ""));
  }
  if (const WaterSize* w = waterSizes().find(room))
    r.add("water (objWater)", "surface " + num(w->width) + " long, " + num(w->height) + " deep");
  if (airJumpBackOutOfWater().has(room)) r.add("hero out of the water", "gets its air jump back");
}

void world4Rows(Rows& r) {
  using namespace tarnel;
  const std::string& room = r.room();
  const std::pair<const RoomTable<CannonStart>*, const char*> triggers[] = {
      {&cannonTrigger1Table(), "cannon trigger 1 (objM4CTrigger1)"},
      {&cannonTrigger2Table(), "cannon trigger 2 (objM4CTrigger2)"}};
  for (const auto& [table, name] : triggers)
    if (const CannonStart* s = table->find(room)) {
      // The last branch takes for granted that a row arms at least one cannon: it names cannon 2
      // without testing its flag.
      std::string arms = s->cannon1 && s->cannon2 ? "objM4Cannon1 and objM4Cannon2"
                         : s->cannon1             ? "objM4Cannon1"
                                                  : "objM4Cannon2";
      r.add(name, "arms " + arms + ", first shot after " + frames(s->delay));
    }
  const std::pair<const RoomTable<CannonFire>*, const char*> cannons[] = {
      {&cannon1Table(), "cannon 1 (objM4Cannon1, objM4CBall1)"},
      {&cannon2Table(), "cannon 2 (objM4Cannon2, objM4CBall2)"}};
  for (const auto& [table, name] : cannons)
    if (const CannonFire* f = table->find(room))
      r.add(name, "fires every " + frames(f->period) + ", balls fly " + flight(f->ball));
  const std::pair<const RoomTable<Velocity>*, const char*> good[] = {
      {&goodBallATable(), "good cannon A (objM4SwitchC, objM4CGood)"},
      {&goodBallBTable(), "good cannon B (objM4SwitchC2, objM4CGood2)"}};
  for (const auto& [table, name] : good)
    if (const Velocity* v = table->find(room)) r.add(name, "its ball flies " + flight(*v));
  // The table holds a single horizontal speed. Wrapped as a velocity with no vertical part it can
  // use flight's wording, so -3 reads "walks left at 3".
  if (const double* s = monkeyWalkTable().find(room))
    r.add("monkey (objMonkey, objM4MonkeyT)", "walks " + flight({*s, 0}));
  if (const RingSpeeds* s = ringTable().find(room))
    r.add("rings (objArgolaMex, objArgolaMex2, objM4ArgTrigger)",
          "move at " + num(s->ring1) + " and " + num(s->ring2));
  if (fireSwitchWorks(room)) r.add("fire switch (objM4FireInt)", "puts the fire walls out");
  // As with the stone triggers, the bounce is computed for the room, so the world number gates the
  // line. The flag selects the trampoline: false for A, true for B.
  if (roomPlace(room).world == 4)
    r.add("trampolines (objTrampolimA, objTrampolimB)",
          "throw at " + num(trampolineBounce(room, false)) + " and " +
              num(trampolineBounce(room, true)));
  if (balloonFliesLevel(room)) r.add("balloon (objCorda)", "carries the hero level, not up");
}

}  // namespace

// Throws std::invalid_argument for a room that isn't a level or has no level row, before any text
// is built. The room's map may be absent; its table entries must not be.
std::string levelSheet(const std::string& room, engine::RoomLibrary& rooms) {
  const tarnel::RoomPlace place = tarnel::roomPlace(room);
  const tarnel::LevelRow* row = tarnel::levelRow(place.world, place.level);
  if (!place.isLevel() || !row) throw std::invalid_argument(room + " is not a level room");
  std::ostringstream o;
  auto line = [&](const char* key, const std::string& value) {
    o << "  " << key;
    // Pads the key to 10 characters, so that values line up: "map" gets 7 spaces, "missions" 2. A
    // key of 10 or more would run into its value.
    for (size_t n = std::char_traits<char>::length(key); n < 10; ++n) o << ' ';
    o << value << '\n';
  };
  o << room << ": world " << place.world << ", level " << place.level << '\n';
  // Asked first because the tables can name a level whose room has no map yet; the rest of the
  // sheet doesn't need the map and is printed either way.
  if (rooms.has(room)) {
    const engine::RoomData& map = rooms.get(room);
    // Only the file name is shown, not its folder. Cells are 32 units wide and high, so a map of
    // 1280 x 640 reads 40 x 20.
    line("map", std::filesystem::path(map.file).filename().string() + ", " + num(map.width) +
                    " x " + num(map.height) + " (" + num(map.width / 32) + " x " +
                    num(map.height / 32) + " cells)");
    // The description is optional, and an empty one counts as missing: the line is left out.
    auto idea = map.props.find("description");
    if (idea != map.props.end() && !idea->second.empty()) line("idea", idea->second);
  } else {
    line("map", "none yet: the level is still to be built (its tables below are ready)");
  }
  line("hero", "objPlayerM" + num(place.world) + ", starts running " +
                   (tarnel::heroStartsLeft(room) ? "left" : "right"));
  const tarnel::LevelView v = tarnel::levelView(place.world, place.level);
  line("view", "starts at (" + num(v.x) + ", " + num(v.y) + "); the camera follows at up to " +
                   num(v.hspeed) + " across and " + num(v.vspeed) + " up or down a frame");
  if (const tarnel::TutorialCardRow* card = tarnel::tutorialCardIn(room))
    line("card", std::string(card->card) + " (card frame " + num(card->frame) +
                     ") on a fresh entry" + cardExtra(card->extra));
  else
    line("card", "none");
  // The row chooses the first two missions; the third is the gem mission in every level, so it is
  // passed in directly.
  line("missions", "comb " + num(row->comb) + ": " + missionName(row->missionA(), *row) + "; " +
                       missionName(row->missionB(), *row) + "; " +
                       missionName(tarnel::MissionKind::Gems, *row));
  line("music", "sndMusicM" + num(place.world));
  if (tarnel::magicianHides(room)) line("magician", "objMagico starts out of play");

  // All four functions run whatever the room's world is. Most lines depend on a table naming the
  // room, so a device borrowed from another world still shows up; the order here is the order on
  // the sheet.
  Rows rows(room);
  world1Rows(rows);
  world2Rows(rows);
  world3Rows(rows);
  world4Rows(rows);
  o << "devices (every row of the device tables that names " << room << ")\n" << rows.text();
  return o.str();
}

}  // namespace tools
