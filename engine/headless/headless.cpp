/*
 * Records what a game asks of its backend and plays scripted touches back to it. Audio calls
 * append to one event list in call order, and input calls set flags that the next poll() turns
 * into a single frame and then clears.
 */
#include "engine/headless/headless.h"

#include <algorithm>

namespace engine::headless {

void Graphics::submit(const Frame& frame) {
  ++frames;
  if (keep) last = frame;
}

std::vector<int> Graphics::takeLostSurfaces() {
  std::vector<int> out;
  out.swap(lost_);
  return out;
}

void Audio::playSound(const std::string& name, int priority) {
  events.push_back({"sound", name, static_cast<double>(priority)});
}
void Audio::stopSound(const std::string& name) {
  events.push_back({"stop", name, 0});
}
bool Audio::soundPlaying(const std::string& name) const {
  // Headless sounds last no time; a test asks what was played instead.
  return false;
}
void Audio::playMusic(const std::string& name) {
  music = name;
  events.push_back({"music", name, 0});
}
void Audio::stopMusic() {
  music.clear();
  events.push_back({"music-stop", "", 0});
}
void Audio::setMasterGain(double g) {
  gain = g;
  events.push_back({"gain", "", g});
}
int Audio::countSound(const std::string& name) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) {
    return e.what == "sound" && e.name == name;
  }));
}

InputFrame Input::poll() {
  InputFrame f;
  // The press comes before the release, so press() and release() ahead of one poll give pressed
  // and released both true with held false: a whole tap in one frame.
  if (pressNext_) {
    pressNext_ = false;
    // A press during a held touch moves its position but reports no new edge.
    if (!held_) f.touch.pressed = true;
    held_ = true;
  }
  if (releaseNext_) {
    releaseNext_ = false;
    if (held_) f.touch.released = true;
    held_ = false;
  }
  f.touch.held = held_;
  f.touch.displayX = x_;
  f.touch.displayY = y_;
  f.back = backNext_;
  f.suspended = suspendNext_;
  backNext_ = suspendNext_ = false;
  return f;
}

void Input::resumeTouch(const TouchState& touch) {
  held_ = touch.held;
  // Drops anything scripted before the resume, so the next poll reports no edges.
  pressNext_ = releaseNext_ = backNext_ = suspendNext_ = false;
  x_ = touch.displayX;
  y_ = touch.displayY;
}

void Input::press(double displayX, double displayY) {
  pressNext_ = true;
  releaseNext_ = false;
  x_ = displayX;
  y_ = displayY;
}

void Input::release() {
  releaseNext_ = true;
}

}  // namespace engine::headless
