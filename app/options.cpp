/*
 * Turns the command line into an Options value, reading the arguments once from left to right.
 * Numbers and sizes go through two strict helpers that write their result only on success, so a
 * refused value leaves the caller's variable as it was. The first argument that cannot be used
 * ends the parse with no options and a message in error, which main prints above the usage text
 * before it exits with 2.
 */
#include "app/options.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace tarnel {

// The defaults quoted here are typed by hand and have to be kept in step with the code: 1280x720
// with Options, frame 90 with kDefaultShotFrame in main.
const char* usage() {
  return "usage: tarnel [options]\n"
         "  --headless          run without a window (tests, tools)\n"
         "  --room NAME         enter room NAME as the game reaches it, after the start-up\n"
         "                      chain (a level as from its level select)\n"
         "  --frames N          stop after N logic frames\n"
         "  --replay FILE       play a recorded replay, on the display it names (letterboxed);\n"
         "                      its progress goes to --data-dir when given, else to a\n"
         "                      scratch folder removed at exit\n"
         "  --size WxH          window size (default 1280x720)\n"
         "  --fullscreen        fill the screen\n"
         "  --data-dir DIR      where the progress and settings files live (default: the\n"
         "                      player's own folder in a window; a scratch folder removed\n"
         "                      at exit for --headless, --screenshot and --replay)\n"
         "  --assets DIR        the game's assets folder\n"
         "  --rooms DIR         load extra rooms from DIR\n"
         "  --seed N            seed of the gameplay random numbers\n"
         "  --platform NAME     android, ios, windowsphone, tizen, windows or other\n"
         "  --screenshot FILE   draw the last frame (--frames N, else 90) into a PNG and quit\n"
         "  --screenshot N:FILE draw logic frame N into a PNG (repeatable)\n";
}

namespace {
// A whole number written as one, from lo to hi: nothing before or after it, and not one
// too large to hold (which the system would quietly clamp).
bool toLong(const char* s, long& out, long lo = 0, long hi = std::numeric_limits<long>::max()) {
  if (!s || !*s || std::isspace(static_cast<unsigned char>(*s))) return false;
  // strtol sets errno on overflow but does not clear it on success, so an ERANGE left from earlier
  // would refuse a good number.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  // The whole string has to be used up: 12a stops at the a and fails.
  if (end == s || *end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The longest run a flag may ask for: a day of play.
constexpr long kMostFrames = 24L * 3600 * 30;

// 1280x720 splits at the x into 1280 and 720. A missing half is an empty string, and a second x
// stays in the height, so toLong refuses both.
bool toSize(const char* s, int& w, int& h) {
  const char* x = s ? std::strpbrk(s, "xX") : nullptr;
  if (!x) return false;
  const std::string width(s, x);
  long lw, lh;
  if (!toLong(width.c_str(), lw, 1, 16384) || !toLong(x + 1, lh, 1, 16384)) return false;
  w = static_cast<int>(lw);
  h = static_cast<int>(lh);
  return true;
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Hands out the argument after the flag and moves i onto it, so that the loop does not read it
    // as an option. Whatever stands there is taken: --room --headless asks for a room called
    // --headless.
    auto value = [&](const char* name) -> const char* {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on, so a bad option later on the line still ends in an error.
      o.help = true;
    } else if (a == "--room" || a == "--replay" || a == "--data-dir" || a == "--assets" ||
               a == "--rooms" || a == "--platform" || a == "--screenshot") {
      const char* v = value(a.c_str());
      if (!v) return std::nullopt;
      if (a == "--room") o.room = v;
      if (a == "--replay") o.replay = v;
      if (a == "--data-dir") o.dataDir = v;
      if (a == "--assets") o.assetsDir = v;
      if (a == "--rooms") o.roomsDir = v;
      if (a == "--platform") o.platform = v;
      if (a == "--screenshot") {
        // "N:FILE" names the frame; a bare name (even one with a colon in it) is the last.
        const std::string shot = v;
        // 90:out.png gives frame 90 and out.png. C:out.png has no number before its colon and 90:
        // has no file after it, so both are kept whole as file names with frame -1.
        const size_t colon = shot.find(':');
        long n = -1;
        if (colon != std::string::npos && colon > 0 && colon + 1 < shot.size() &&
            toLong(shot.substr(0, colon).c_str(), n) && n >= 0) {
          o.shots.push_back({n, shot.substr(colon + 1)});
        } else {
          o.screenshot = shot;
          o.shots.push_back({-1, shot});
        }
      }
    } else if (a == "--preview") {
      if (i + 2 >= argc) {
        error = "--preview needs a room and a PNG file";
        return std::nullopt;
      }
      o.previewRoom = argv[++i];
      o.previewFile = argv[++i];
    } else if (a == "--frames" || a == "--seed") {
      const char* v = value(a.c_str());
      if (!v) return std::nullopt;
      long n;
      const bool frames = a == "--frames";
      // The lower bound of 0 matters to both: a negative frame count means no limit in Options,
      // and a negative seed would wrap round in the unsigned cast below.
      if (!toLong(v, n, 0, frames ? kMostFrames : std::numeric_limits<long>::max())) {
        error = a + (frames ? " needs a whole number of frames up to " + std::to_string(kMostFrames)
                            : std::string(" needs a whole number from 0"));
        return std::nullopt;
      }
      if (a == "--frames") o.frames = n;
      if (a == "--seed") o.seed = static_cast<uint64_t>(n);
    } else if (a == "--size") {
      const char* v = value("--size");
      if (!v) return std::nullopt;
      int w, h;
      if (!toSize(v, w, h)) {
        error = "--size needs WxH from 1x1 to 16384x16384, for example 1280x720";
        return std::nullopt;
      }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace tarnel
