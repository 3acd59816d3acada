/*
 * Opens the game's data files through the running game's store and reports storage trouble. A
 * DataFile first makes sure the store has a trouble handler, then hands the store and the full
 * path to its base; when trouble is reported, tell picks the wording by file name.
 */
#include "core/files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/save_notice.h"
#include "engine/game.h"

namespace tarnel {

namespace {

void tell(const engine::IniTrouble& t) {
  // Any file other than the settings file is reported as progress.
  const bool settings = std::filesystem::path(t.path).filename() == kSettingsFile;
  if (t.firstForFile) {
    if (t.kind == engine::IniTrouble::TooLarge)
      std::fprintf(stderr, "tarnel: %s: %s\n", t.path.c_str(), t.reason.c_str());
    else
      std::fprintf(stderr, "tarnel: cannot save %s to %s: %s\n", settings ? "settings" : "progress",
                   t.path.c_str(), t.reason.c_str());
  }
  if (t.kind == engine::IniTrouble::NotSaved)
    showSaveNotice(engine::Game::current(), settings ? SaveNotice::Settings : SaveNotice::Progress);
}

engine::IniStore& storeOf(engine::Game& game) {
  // A handler already installed is kept.
  if (!game.ini.onTrouble) game.ini.onTrouble = tell;
  return game.ini;
}

}  // namespace

std::string dataFile(const std::string& name) {
  return (std::filesystem::path(engine::Game::current().dataDir) / name).string();
}

DataFile::DataFile(const char* name)
    : engine::IniFile(storeOf(engine::Game::current()), dataFile(name)) {}

}  // namespace tarnel
