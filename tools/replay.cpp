/*
 * Plays a recorded list of touches back through the game and checks that it unfolds the same way.
 * A replay travels as text through serialize and parse; play then seeds the game, enters the room,
 * and feeds in touches just before the frame they belong to. At regular intervals the state is
 * hashed and compared with the recorded checksum, and at the end the outcome is compared with the
 * expected values. The same hash also fingerprints files, so changing it invalidates what is
 * already stored.
 */
#include "tools/replay.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace tools {

namespace {
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull, kFnvPrime = 0x100000001b3ull;

void mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= kFnvPrime;
  }
}
void mixDouble(uint64_t& h, double v) {
  if (v == 0) v = 0;  // -0 and 0 play the same
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  mix(h, &bits, sizeof bits);
}
std::string hex(uint64_t h) {
  char buf[17];
  // Zero padding keeps the result at 16 characters, the length parse demands of a checksum.
  std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
  return buf;
}
std::string formatNumber(double v) {
  char buf[32];
  // Seventeen significant digits bring any finite double back unchanged, which play's exact
  // comparison of outcomes relies on: 0.1 is written as 0.10000000000000001 and reads back as the
  // same value.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}
}  // namespace

std::string hashBytes(const std::string& bytes) {
  uint64_t h = kFnvOffset;
  mix(h, bytes.data(), bytes.size());
  return hex(h);
}

std::string hashFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable file gives an empty string, which no real hash can equal, as those have 16
  // digits.
  if (!in) return "";
  std::stringstream ss;
  ss << in.rdbuf();
  return hashBytes(ss.str());
}

// Folds everything into one running hash, so the order of instances and of fields counts as much
// as their values. Adding, dropping or moving a field here makes earlier recorded checksums
// differ. State outside these fields is noticed only if `extra` appends it.
std::string stateChecksum(engine::Game& game, const std::function<void(std::string&)>& extra) {
  uint64_t h = kFnvOffset;
  engine::Room& room = game.room();
  mix(h, room.name().data(), room.name().size());
  for (engine::Instance* i : room.instances()) {
    if (i->destroyed() || i->kind().inert()) continue;
    const std::string& kind = i->kind().name();
    mix(h, kind.data(), kind.size());
    const char active = i->inPlay() ? 1 : 0;
    mix(h, &active, 1);
    for (double v : {i->x.value(), i->y.value(), i->hspeed, i->vspeed, i->gravity, i->imageIndex,
                     i->imageSpeed, i->imageXscale.value(), i->imageAngle, i->pathPosition})
      mixDouble(h, v);
    mix(h, i->alarm.data(), sizeof(int) * i->alarm.size());
  }
  mixDouble(h, room.view().x);
  mixDouble(h, room.view().y);
  if (extra) {
    std::string more;
    extra(more);
    mix(h, more.data(), more.size());
  }
  return hex(h);
}

std::string Replay::serialize() const {
  std::ostringstream o;
  o << "tarnel-replay " << version << "\n";
  o << "room " << room << "\n";
  o << "room-hash " << roomHash << "\n";
  o << "simulation " << simulation << "\n";
  o << "seed " << seed << "\n";
  o << "display " << displayW << "x" << displayH << "\n";
  o << "frames " << frames << "\n";
  o << "# touches: frame, down or up, and a display position for touches meant for a button\n";
  for (const TouchEvent& t : touches) {
    o << (t.down ? "down " : "up ") << t.frame;
    if (t.at) o << " " << formatNumber(t.at->first) << "," << formatNumber(t.at->second);
    o << "\n";
  }
  o << "# what the replay reaches\n";
  for (const auto& [k, v] : expect) o << "expect " << k << " " << formatNumber(v) << "\n";
  o << "checksum-every " << checksumEvery << "\n";
  for (const auto& [f, c] : checksums) o << "checksum " << f << " " << c << "\n";
  return o.str();
}

// After the header, entries may come in any order and a repeated single value overwrites the
// earlier one; touches alone must keep their order. A bad entry's error names its line, counting
// comments and blank lines too.
std::optional<Replay> Replay::parse(const std::string& text, std::string& error) {
  Replay r;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool header = false;
  auto bad = [&](const std::string& what) {
    error = "line " + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string word;
    ls >> word;
    if (!header) {
      if (word != "tarnel-replay" || !(ls >> r.version) || r.version != 1)
        return bad("not a tarnel replay of version 1");
      header = true;
      continue;
    }
    if (word == "room") {
      if (!(ls >> r.room)) return bad("room needs a name");
    } else if (word == "room-hash") {
      ls >> r.roomHash;
    } else if (word == "simulation") {
      if (!(ls >> r.simulation)) return bad("simulation needs a number");
    } else if (word == "seed") {
      if (!(ls >> r.seed)) return bad("seed needs a number");
    } else if (word == "display") {
      std::string size;
      ls >> size;
      if (std::sscanf(size.c_str(), "%dx%d", &r.displayW, &r.displayH) != 2 || r.displayW <= 0 ||
          r.displayH <= 0)
        return bad("display needs WxH");
    } else if (word == "frames") {
      // Read wide: `long` is 32 bits on Windows, and a huge count is refused for its size.
      long long frames = 0;
      if (!(ls >> frames) || frames < 0) return bad("frames needs a count");
      if (frames > kMaxReplayFrames)
        return bad("frames " + std::to_string(frames) + " is more than an hour of play (" +
                   std::to_string(kMaxReplayFrames) + ")");
      r.frames = static_cast<long>(frames);
    } else if (word == "down" || word == "up") {
      TouchEvent t;
      t.down = word == "down";
      // Frames count from 1 as in play; a touch at frame 0 would never match there and would hold
      // back those after it.
      if (!(ls >> t.frame) || t.frame < 1) return bad("a touch needs a frame from 1 on");
      std::string at;
      if (ls >> at) {
        double x, y;
        if (std::sscanf(at.c_str(), "%lf,%lf", &x, &y) != 2) return bad("a position is x,y");
        t.at = std::make_pair(x, y);
      }
      // Since play looks only at the next touch in the list, one at frame 5 listed after one at
      // frame 9 would never be delivered and would block the rest. Equal frames are allowed, and
      // both touches then arrive before that frame runs.
      if (!r.touches.empty() && t.frame < r.touches.back().frame)
        return bad("touches must be in frame order");
      r.touches.push_back(t);
    } else if (word == "expect") {
      std::string key;
      double v;
      if (!(ls >> key >> v)) return bad("expect needs a name and a value");
      r.expect[key] = v;
    } else if (word == "checksum-every") {
      // At least 1, since play takes frame numbers modulo this.
      if (!(ls >> r.checksumEvery) || r.checksumEvery < 1)
        return bad("checksum-every needs a count");
    } else if (word == "checksum") {
      long f;
      std::string c;
      if (!(ls >> f >> c) || c.size() != 16) return bad("checksum needs a frame and 16 hex digits");
      r.checksums[f] = c;
    } else {
      return bad("unknown entry '" + word + "'");
    }
  }
  if (!header) {
    error = "empty replay";
    return std::nullopt;
  }
  if (r.room.empty()) {
    error = "the replay names no room";
    return std::nullopt;
  }
  return r;
}

PlayResult play(const Replay& replay, engine::Game& game, engine::headless::Backend& backend,
                const ReplayHooks& hooks, bool record) {
  PlayResult result;
  // Seeding comes before entering, so that any random draws made on the way in also follow the
  // replay's seed.
  game.seed(replay.seed);
  hooks.enter(game, replay.room);
  size_t next = 0;
  auto extra = [&](std::string& s) {
    if (hooks.extraState) hooks.extraState(game, s);
  };
  for (long frame = 1; frame <= replay.frames; ++frame) {
    // A touch listed for frame F is seen by frame F.
    while (next < replay.touches.size() && replay.touches[next].frame == frame) {
      const TouchEvent& t = replay.touches[next++];
      if (t.down)
        backend.input.press(t.at ? t.at->first : 0, t.at ? t.at->second : 0);
      else
        backend.input.release();
    }
    game.frame();
    result.framesPlayed = frame;
    // With an interval of 60, frames 60 and 120 are hashed; a checksum recorded for frame 90 would
    // not be looked at.
    if (frame % replay.checksumEvery == 0) {
      const std::string sum = stateChecksum(game, extra);
      result.checksums[frame] = sum;
      // Once a difference is found the comparing stops, but checksums are still collected for the
      // result.
      if (!record && result.ok) {
        auto it = replay.checksums.find(frame);
        if (it != replay.checksums.end() && it->second != sum) {
          result.ok = false;
          result.problems.push_back("state first differs at frame " + std::to_string(frame) +
                                    " (checksum " + sum + ", recorded " + it->second + ")");
        }
      }
    }
    // Asked after the checksum, so the final frame is still compared; checksums recorded for later
    // frames are then passed over without a problem.
    if (hooks.done && hooks.done(game)) break;
  }
  if (hooks.outcome) result.outcome = hooks.outcome(game);
  if (!record) {
    // Each failed expectation gets its own problem, unlike the checksums. Without an outcome hook
    // every expected key is reported as missing.
    for (const auto& [key, want] : replay.expect) {
      auto it = result.outcome.find(key);
      if (it == result.outcome.end()) {
        result.ok = false;
        result.problems.push_back("outcome has no '" + key + "'");
      } else if (it->second != want) {
        result.ok = false;
        result.problems.push_back(key + " is " + formatNumber(it->second) + ", expected " +
                                  formatNumber(want));
      }
    }
  }
  return result;
}

}  // namespace tools
