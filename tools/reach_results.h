#pragma once
// Reach results committed with the levels: one file a level room under assets/reach/,
// naming the room's hash as replays do, so that a level is explored again only when its
// room changed.
#include <optional>
#include <string>

#include "tools/reach.h"

namespace tools {

inline constexpr int kReachVersion = 2;

struct ReachFile {
  std::string roomHash;
  int simulation = 0;
  int version = 0;
  std::string report;  // what tarnel-reach printed; its last line is the summary
  std::optional<ReachSummary> summary;
};

std::string reachFilePath(const std::string& room);
std::optional<ReachFile> readReachFile(const std::string& room);
void writeReachFile(const std::string& room, const std::string& report);
// The command that renews one room's result.
std::string reachRenewCommand(const std::string& room);
// Whether a level's budget counts jumps (else time), and its limit, from the level table.
bool levelBudget(const std::string& room, bool& jumps, double& limit);

// The verdict on a level from its committed result: empty when sound, else one sentence
// a problem (missing or stale result, a dead end, a gem that can never be taken).
std::string reachVerdict(const std::string& room, std::optional<ReachSummary>* summary = nullptr);

}  // namespace tools
