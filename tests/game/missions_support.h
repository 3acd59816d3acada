#pragma once
// Fixtures shared by the mission tests: a plain host for the records to run in, a way
// to run code inside the game, and helpers for the progress file.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/globals.h"
#include "engine/game.h"
#include "engine/ini.h"
#include "engine/instance.h"
#include "tests/harness.h"

namespace mtest {

// Runs a queued call in its step, then goes.
class tstRunner : public engine::Instance {
  TARNEL_OBJECT(tstRunner, engine::Instance)
  void onStep() override;
  std::function<void()> call;
};

// Something for a record to run in.
class tstHost : public engine::Instance {
  TARNEL_OBJECT(tstHost, engine::Instance)
};

// Runs `fn` inside the game, in the step of the next frame (the game's objects and the
// progress file are reached through the running game). Steps that frame.
void run(testing_support::Harness& h, const std::function<void()>& fn);

// The game's globals, from outside a frame.
tarnel::Globals& globals(testing_support::Harness& h);

// Reads the progress file of a data folder as it is on disk now.
engine::IniDocument progressFile(const std::string& dataDir);
std::optional<double> stored(const std::string& dataDir, const std::string& section,
                             const std::string& key);
using testing_support::slurp;
using testing_support::spit;

// Every key of the file, as "Section/key" = value.
std::map<std::string, std::string> allKeys(const std::string& dataDir);

// A room of the given name holding one tstHost at (100, 100).
testing_support::MapBuilder hostRoom();

}  // namespace mtest
