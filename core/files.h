#pragma once
// The two per-user files: the progress file and the settings file, both in the game's
// data folder.
#include <string>

#include "engine/ini.h"

namespace tarnel {

inline constexpr const char* kProgressFile = "tarnel.ini";
inline constexpr const char* kSettingsFile = "tarneldata.ini";

// The full path of a file in the running game's data folder.
std::string dataFile(const std::string& name);

// One access to a file of the data folder, through the running game's storage. The
// first save of a file that fails in a run of the game is told once: a line on the
// error stream naming the file and the system's reason, and the notice on screen.
class DataFile : public engine::IniFile {
 public:
  explicit DataFile(const char* name);
};

}  // namespace tarnel
