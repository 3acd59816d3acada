/*
 * Lets tests act inside a running game and inspect its progress file. Code handed to run() travels
 * in a short-lived instance and executes during the next frame, while the file helpers read the
 * disk afresh on each call, so they show what was really saved.
 */
#include "tests/game/missions_support.h"

#include <fstream>
#include <memory>

#include "engine/room.h"

namespace mtest {

void tstRunner::onStep() {
  if (call) call();
  call = nullptr;
  destroy();
}

void run(testing_support::Harness& h, const std::function<void()>& fn) {
  auto* runner = h.room().create<tstRunner>(0, 0);
  runner->call = fn;
  // The call happens within this frame, so locals captured by reference are still alive and
  // results are ready on return.
  h.step();
}

tarnel::Globals& globals(testing_support::Harness& h) {
  return h.game->state<tarnel::Globals>();
}

TARNEL_SETUP(tstRunner) {
  k.invisible();
}
TARNEL_SETUP(tstHost) {
  k.invisible();
}

engine::IniDocument progressFile(const std::string& dataDir) {
  engine::IniDocument doc;
  doc.load(dataDir + "/tarnel.ini");
  return doc;
}

std::optional<double> stored(const std::string& dataDir, const std::string& section,
                             const std::string& key) {
  return progressFile(dataDir).read(section, key);
}

std::map<std::string, std::string> allKeys(const std::string& dataDir) {
  std::map<std::string, std::string> keys;
  std::string section;
  // Parsed from the raw text, not through IniDocument, so names and values appear exactly as
  // written.
  std::string text = slurp(dataDir + "/tarnel.ini");
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // The last line may lack a newline.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
    } else if (auto eq = line.find('='); eq != std::string::npos) {
      keys[section + "/" + line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return keys;
}

testing_support::MapBuilder hostRoom() {
  return testing_support::MapBuilder(28, 16).object("tstHost", 100, 100);
}

}  // namespace mtest
