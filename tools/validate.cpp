#include "tools/validate.h"

#include <cmath>
#include <map>
#include <set>

#include "engine/kind.h"
#include "core/globals.h"
#include "mechanics/world1/power.h"
#include "mechanics/world2/doors.h"
#include "mechanics/world2/lasers.h"
#include "mechanics/world2/saws.h"

namespace tools {

namespace {
bool isSolidName(const std::string& n) {
  return n == "obj_block" || n == "objWallJump" || n == "objWallDown";
}
}  // namespace

std::vector<std::string> validateLevel(const engine::RoomData& room, const LevelRules& rules) {
  std::vector<std::string> problems;
  auto problem = [&](const std::string& what) { problems.push_back(room.name + ": " + what); };

  std::map<std::string, int> counts;
  const engine::PlacedInstance* hero = nullptr;
  const std::string heroName = "objPlayerM" + std::to_string(rules.world);
  std::set<std::pair<long, long>> solidCells;
  for (const auto& p : room.instances) {
    const std::string& name = p.kind->name();
    ++counts[name];
    if (name == heroName) hero = &p;
    if (name.rfind("objPlayerM", 0) == 0 && name != heroName)
      problem("holds " + name + ", but its world's hero is " + heroName);
    if (isSolidName(name) && p.xscale == 1 && p.yscale == 1)
      solidCells.insert({std::lround(std::floor(p.x / 32)), std::lround(std::floor(p.y / 32))});
  }
  auto need = [&](const std::string& name, int n) {
    if (counts[name] != n)
      problem("needs " + std::to_string(n) + " " + name + ", has " + std::to_string(counts[name]));
  };
  need(heroName, 1);
  need("objGem", 3);
  need("objLightR", 1);
  need("objRestartButton", 1);
  need("objSkipButton", 1);
  need("objPauseControl", 1);

  // The start view is shown unclamped: the room must hold it on the widest display.
  if (room.width < rules.viewX + rules.widestView || room.height < rules.viewY + rules.viewHeight)
    problem("is " + std::to_string(std::lround(room.width)) + " x " +
            std::to_string(std::lround(room.height)) + ", too small for its start view at (" +
            std::to_string(std::lround(rules.viewX)) + ", " +
            std::to_string(std::lround(rules.viewY)) + ") on a 21:9 display");

  if (hero) {
    const bool inside = hero->x >= rules.viewX && hero->x < rules.viewX + rules.narrowestView &&
                        hero->y >= rules.viewY && hero->y < rules.viewY + rules.viewHeight;
    if (!inside) problem("the hero starts outside the start view of a 4:3 display");
  }

  // Leaving the room by a side kills: both side columns are walls all the way down.
  const long cols = std::lround(room.width / 32), rows = std::lround(room.height / 32);
  for (long side : {0L, cols - 1}) {
    for (long r = 0; r < rows; ++r) {
      if (!solidCells.count({side, r})) {
        problem(std::string("its ") + (side == 0 ? "left" : "right") +
                " side is open at row " + std::to_string(r + 1));
        break;
      }
    }
  }
  for (const std::string& d : rules.requiredDevices)
    if (counts[d] == 0) problem("its device tables name " + d + ", but the room has none");
  for (const std::string& d : rules.idleDevices)
    if (counts[d] > 0) problem("holds " + d + ", which no table of this room names: it would do nothing");
  return problems;
}

void addDeviceRules(const std::string& room, LevelRules& rules) {
  // World 1's power: the switch rooms hold their switches, their barriers and the veil;
  // every other room holds none of them.
  const bool one = tarnel::switch1Times().has(room), two = tarnel::switch2Times().has(room);
  auto place = [&](bool here, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds) (here ? rules.requiredDevices : rules.idleDevices).push_back(k);
  };
  place(one, {"objM1Switch", "objM1Electric", "objM1LightsOut"});
  place(two, {"objM1Switch2", "objM1Electric2"});

  // World 2: the moving saws of each group, the laser switches with their lasers, the
  // sweeping laser, and each door colour's switch and door. (Static saws, lasers without
  // a switch and the field are free to place.)
  if (tarnel::roomPlace(room).world != 2) return;
  place(tarnel::sawAxes(1).has(room), {"objM2SerraMexida1"});
  place(tarnel::sawAxes(2).has(room), {"objM2SerraMexida2"});
  place(tarnel::laser1Times().has(room), {"objM2SwitchLaser1"});
  place(tarnel::laser2Times().has(room), {"objM2SwitchLaser2"});
  place(tarnel::laserSweeps().has(room), {"objM2LaserMove"});
  const char* doorSwitches[] = {"objM2Switch1", "objM2Switch2", "objM2Switch3"};
  for (int colour = 1; colour <= 3; ++colour)
    place(tarnel::doorRows(colour).has(room), {doorSwitches[colour - 1]});
}

}  // namespace tools
