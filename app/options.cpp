#include "app/options.h"

#include <cstdlib>
#include <cstring>

namespace tarnel {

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
         "  --data-dir DIR      where the progress and settings files live\n"
         "  --assets DIR        the game's assets folder\n"
         "  --rooms DIR         load extra rooms from DIR\n"
         "  --seed N            seed of the gameplay random numbers\n"
         "  --platform NAME     android, ios, windowsphone, tizen, windows or other\n"
         "  --screenshot FILE   draw the last frame (--frames N, else 90) into a PNG and quit\n"
         "  --screenshot N:FILE draw logic frame N into a PNG (repeatable)\n";
}

namespace {
bool toLong(const char* s, long& out) {
  char* end = nullptr;
  out = std::strtol(s, &end, 10);
  return end != s && *end == '\0';
}
}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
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
      long n;
      if (!v || !toLong(v, n) || n < 0) {
        error = a + " needs a whole number";
        return std::nullopt;
      }
      if (a == "--frames") o.frames = n;
      if (a == "--seed") o.seed = static_cast<uint64_t>(n);
    } else if (a == "--size") {
      const char* v = value("--size");
      int w, h;
      char x;
      if (!v || std::sscanf(v, "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 ||
          h <= 0 || w > 16384 || h > 16384) {
        error = "--size needs WxH, for example 1280x720";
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
