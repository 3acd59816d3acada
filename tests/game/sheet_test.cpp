// The level sheet: one page per level room, read from the game's own tables.
#include "tools/sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/globals.h"
#include "engine/assets.h"
#include "mechanics/world2/doors.h"
#include "mechanics/world3/spikes.h"
#include "mechanics/world4/tables.h"
#include "missions/level_table.h"

namespace {

// Loaded on the first call and then shared by the tests in this process, since loading all the
// assets for each one would be repeated work. The reference is mutable, so a test that changed the
// assets would change them for those that run after it.
engine::Assets& assets() {
  static engine::Assets a = [] {
    engine::Assets loaded;
    loaded.load(TARNEL_ASSETS_DIR);
    return loaded;
  }();
  return a;
}

bool says(const std::string& sheet, const std::string& what) {
  return sheet.find(what) != std::string::npos;
}

}  // namespace

TEST(Sheet, EveryLevelRoomHasOneWithOrWithoutItsMap) {
  for (int w = 1; w <= 4; ++w)
    for (int n = 1; n <= 30; ++n) {
      const std::string room = tarnel::levelRoom(w, n);
      const std::string sheet = tools::levelSheet(room, assets().rooms);
      // Searching backwards from position 0 can only match at the very start, so this is a prefix
      // test. The newline in the text matters: without it "level 2" would also accept a sheet
      // headed "level 20".
      EXPECT_EQ(
          sheet.rfind(room + ": world " + std::to_string(w) + ", level " + std::to_string(n) + "\n",
                      0),
          0u)
          << sheet;
      // The row is dereferenced unchecked, so the level table must have one for each of the 120
      // rooms, including those without a map.
      EXPECT_TRUE(says(sheet, "comb " + std::to_string(tarnel::levelRow(w, n)->comb) + ": "))
          << sheet;
      // An equality, so it fails both ways: a room without a map must say so, and a room with one
      // must not.
      EXPECT_EQ(says(sheet, "none yet"), !assets().rooms.has(room)) << sheet;
    }
}

TEST(Sheet, ListsTheRowsOfItsOwnRoomAndNoOther) {
  // A device's line stands on the sheet of exactly the rooms its table names.
  struct Table {
    std::string line;
    std::function<bool(const std::string&)> names;
  };
  // Each text stops right after the object name, leaving out the closing bracket and the values,
  // so new numbers in a row do not break the match.
  const std::vector<Table> tables = {
      {"door switch 2 (objM2Switch2", [](auto& r) { return tarnel::doorRows(2).has(r); }},
      {"spike switch 3 (objM3Switch3", [](auto& r) { return tarnel::spikeRows(3).has(r); }},
      {"cannon 2 (objM4Cannon2", [](auto& r) { return tarnel::cannon2Table().has(r); }},
      {"rings (objArgolaMex", [](auto& r) { return tarnel::ringTable().has(r); }},
  };
  for (int w = 1; w <= 4; ++w)
    for (int n = 1; n <= 30; ++n) {
      const std::string room = tarnel::levelRoom(w, n);
      const std::string sheet = tools::levelSheet(room, assets().rooms);
      // Compared with the table itself for every room, so a line that is missing and a line that
      // strayed onto another room's sheet both fail.
      for (const Table& t : tables) EXPECT_EQ(says(sheet, t.line), t.names(room)) << sheet;
    }
}

TEST(Sheet, ALevelStillToBeBuiltHasItsTablesWithoutAMap) {
  // With no maps at all, every level is one still to come.
  engine::RoomLibrary none(assets().sprites);
  const std::string sheet = tools::levelSheet("M4L29", none);
  EXPECT_EQ(sheet.rfind("M4L29: world 4, level 29\n", 0), 0u) << sheet;
  EXPECT_TRUE(says(sheet, "none yet")) << sheet;
  EXPECT_FALSE(says(sheet, "idea")) << sheet;
  // The library is empty, so this device can only have come from the level's tables.
  EXPECT_TRUE(says(sheet, "objM4FireInt")) << sheet;
}

TEST(Sheet, PrintsARowsValues) {
  // Dereferenced unchecked: the test needs M2L14 to keep its row in the first door table.
  const tarnel::DoorRow& door = *tarnel::doorRows(1).find("M2L14");
  const std::string sheet = tools::levelSheet("M2L14", assets().rooms);
  // The frame count is taken from the row, so retuning the door keeps the test passing, while
  // "horizontal" and "starts running left" are fixed words that must change along with the row.
  EXPECT_TRUE(says(sheet, "open for " + std::to_string(door.time) + " frames, horizontal"))
      << sheet;
  EXPECT_TRUE(says(sheet, "starts running left")) << sheet;
  // A press with an extra act says what it does.
  EXPECT_TRUE(
      says(tools::levelSheet("M3L27", assets().rooms), "the press also drains objWaterM2L27"));
}

TEST(Sheet, OnlyLevelRoomsHaveOne) {
  // Two names that do not have the form of a level room, and two that do but lie just outside the
  // ranges: world 5 of 4 and level 31 of 30.
  for (const char* room : {"MenuM1", "M5L1", "M1L31", "Init"})
    EXPECT_THROW(tools::levelSheet(room, assets().rooms), std::invalid_argument) << room;
}
