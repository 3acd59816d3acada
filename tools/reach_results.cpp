/*
 * Keeps each room's exploration result as a text file among the assets and turns it into a
 * verdict. Writing puts three identifying lines ahead of the report; reading splits them off again
 * and hands the last report line to the summary parser. The verdict first compares those
 * identifying values with the current constants and the map on disk, and looks at the summary only
 * when they agree.
 */
#include "tools/reach_results.h"

#include <fstream>
#include <sstream>

#include "core/globals.h"
#include "missions/level_table.h"

namespace tools {

std::string reachFilePath(const std::string& room) {
  return std::string(TARNEL_ASSETS_DIR) + "/reach/" + room + ".reach";
}

std::string reachRenewCommand(const std::string& room) {
  return "build/tools/tarnel-reach --write " + room;
}

// Gives nothing only when the file cannot be opened. A file without its header lines still comes
// back, with version 0, which the verdict then treats as outdated.
std::optional<ReachFile> readReachFile(const std::string& room) {
  std::ifstream in(reachFilePath(room), std::ios::binary);
  if (!in) return std::nullopt;
  ReachFile f;
  std::string line, last;
  std::ostringstream report;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string word;
    ls >> word;
    if (word == "tarnel-reach") {
      ls >> f.version;
    } else if (word == "room-hash") {
      ls >> f.roomHash;
    } else if (word == "simulation") {
      ls >> f.simulation;
    } else if (!line.empty()) {
      report << line << "\n";
      // Ends up as the last line that is neither blank nor a header, so the summary must stay the
      // report's final line.
      last = line;
    }
  }
  f.report = report.str();
  f.summary = parseReachSummary(last);
  return f;
}

void writeReachFile(const std::string& room, const std::string& report) {
  const std::string roomFile = std::string(TARNEL_ASSETS_DIR) + "/rooms/" + room + ".tmx";
  std::ofstream out(reachFilePath(room), std::ios::binary);
  out << "tarnel-reach " << kReachVersion << "\n"
      << "room-hash " << hashFile(roomFile) << "\n"
      << "simulation " << kSimulationVersion << "\n"
      << report;
}

// On false, `jumps` and `limit` stay as the caller set them.
bool levelBudget(const std::string& room, bool& jumps, double& limit) {
  const tarnel::RoomPlace place = tarnel::roomPlace(room);
  const tarnel::LevelRow* row =
      place.isLevel() ? tarnel::levelRow(place.world, place.level) : nullptr;
  if (!row) return false;
  jumps = row->missionB() == tarnel::MissionKind::Jumps;
  limit = row->budget;
  return true;
}

std::string reachVerdict(const std::string& room, std::optional<ReachSummary>* summaryOut) {
  const auto file = readReachFile(room);
  const std::string renew = " (" + reachRenewCommand(room) + ")";
  if (!file) return room + " has no reach result: explore it" + renew;
  const std::string roomFile = std::string(TARNEL_ASSETS_DIR) + "/rooms/" + room + ".tmx";
  if (file->version != kReachVersion || file->simulation != kSimulationVersion ||
      file->roomHash != hashFile(roomFile))
    return room + " changed since its reach result was made: explore it again" + renew;
  if (!file->summary || file->summary->room != room)
    return room + "'s reach result has no summary line: explore it again" + renew;
  // Set before the checks below, so a caller also gets the summary of a room with dead ends; the
  // earlier returns leave it untouched.
  if (summaryOut) *summaryOut = file->summary;
  const ReachSummary& s = *file->summary;
  if (s.deadEnds > 0)
    return room + " has " + std::to_string(s.deadEnds) +
           " dead end(s): the hero can be caught where it neither reaches the exit nor dies (" +
           reachFilePath(room) + " says where)";
  if (s.unreachableGems > 0)
    return room + " has " + std::to_string(s.unreachableGems) + " gem(s) no touches can take";
  // With exact=no a missing minimum does not prove the exit out of reach, so it yields no
  // complaint.
  if (!s.min && s.exact) return room + ": no touches reach the exit";
  return "";
}

}  // namespace tools
