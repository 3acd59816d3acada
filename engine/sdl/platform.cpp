/*
 * Answers the game's questions about the desktop it runs on and carries out its requests. Display
 * reports are filtered by DisplayMeasure, links must pass isOpenableUrl() before they reach the
 * replaceable opener, and a display reset is forwarded to the callback the window sets. Sign-ins
 * and achievement posts become lines in a local log.
 */
#include "engine/sdl/platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {

// False means unusable or unchanged; either way the stored size stays as it was.
bool DisplayMeasure::update(int w, int h) {
  if (!usable(w, h) || (w == w_ && h == h_)) return false;
  w_ = w;
  h_ = h;
  return true;
}

std::string osNameFor(const std::string& p) {
  if (p == "Android") return "android";
  if (p == "iOS") return "ios";
  if (p == "WinRT") return "windowsphone";
  if (p == "Windows") return "windows";
  std::string lower = p;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Found anywhere in the name. Other names pass through in lower case, so "Linux" becomes
  // "linux".
  if (lower.find("tizen") != std::string::npos) return "tizen";
  return lower;
}

bool isOpenableUrl(const std::string& url) {
  // Eight characters cover the longer of the two prefixes; lowering this copy makes the test
  // ignore case and leaves the address untouched.
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool https = lower.rfind("https://", 0) == 0, http = lower.rfind("http://", 0) == 0;
  const size_t rest = https ? 8 : http ? 7 : 0;
  // rest is the prefix's length, so a bare prefix with nothing after it is refused too.
  if (rest == 0 || url.size() <= rest) return false;
  // No spaces or control characters: the address goes to the system as it stands.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
}

std::string LocalService::logPath() const {
  return (std::filesystem::path(dataDir_) / "gameservice.log").string();
}

void LocalService::record(const std::string& line) {
  // Closed after each line, so the log can be read while the game runs. If it cannot be opened,
  // the line is dropped.
  if (FILE* f = std::fopen(logPath().c_str(), "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

void LocalService::signIn() {
  signedIn_ = true;
  record("sign-in");
}

void LocalService::requestSignIn() {
  signedIn_ = true;
  record("request-sign-in");
}

void LocalService::post(const std::string& id, double percent) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", percent);
  record("post " + id + " " + buf);
}

Platform::Platform(std::string dataDir, std::string osOverride)
    : os_(osOverride.empty() ? osNameFor(SDL_GetPlatform()) : std::move(osOverride)),
      service_(std::move(dataDir)) {
  opener = [](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
      SDL_Log("tarnel: cannot open %s: %s", url.c_str(), SDL_GetError());
  };
}

void Platform::resetDisplay(int antiAlias, bool vsync) {
  // Does nothing until the window has set the callback.
  if (reset) reset(antiAlias, vsync);
}

void Platform::openUrl(const std::string& url) {
  // Checked here rather than in opener, so a replaced opener is held to the same rule.
  if (!isOpenableUrl(url)) {
    SDL_Log("tarnel: refused to open '%s': only web addresses are opened", url.c_str());
    return;
  }
  if (opener) opener(url);
}

}  // namespace engine::sdl
