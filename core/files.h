#pragma once
// The two per-user files: the progress file and the settings file, both in the game's
// data folder.
#include <string>

namespace tarnel {

inline constexpr const char* kProgressFile = "tarnel.ini";
inline constexpr const char* kSettingsFile = "tarneldata.ini";

// The full path of a file in the running game's data folder.
std::string dataFile(const std::string& name);

}  // namespace tarnel
