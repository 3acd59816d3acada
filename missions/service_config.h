#pragma once
// The game's configuration file, shipped with the assets (config/services.ini): values
// that belong to the game's registration with outside services rather than to the
// code, such as the ids the Android game service issued for the achievements. Read when
// a value is needed; a missing file or key reads as an empty text.
#include <string>

namespace tarnel::config {

// The file read; defaults to the shipped assets. Tools and tests may point it elsewhere.
std::string path();
void setPath(std::string path);

std::string value(const std::string& section, const std::string& key);

}  // namespace tarnel::config
