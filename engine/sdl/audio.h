#pragma once
// Sound effects and music through SDL_mixer.
#include <SDL_stdinc.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {

// What a mixer channel is doing, as the choice of a channel for a new effect sees it.
struct ChannelState {
  bool busy = false;
  int priority = 0;
  uint64_t started = 0;  // order in which the effects started: smaller is older
};

// The channel a new effect of `priority` plays on: a free channel if there is one, else
// the channel of the lowest-priority effect whose priority is at most the new one's
// (the oldest of those when several tie); -1 when every playing effect outranks it.
int chooseChannel(const std::vector<ChannelState>& channels, int priority);

class Audio : public engine::Audio {
 public:
  // Opens the audio device; without one (a server, CI), or with no channels asked for,
  // everything stays silent.
  Audio(std::string soundsDir, std::string musicDir, int channels = 16);
  ~Audio() override;
  Audio(const Audio&) = delete;

  void playSound(const std::string& name, int priority) override;
  void stopSound(const std::string& name) override;
  bool soundPlaying(const std::string& name) const override;
  void playMusic(const std::string& name) override;
  void stopMusic() override;
  void setMasterGain(double gain) override;

  // The system paused the app: everything holds until resume().
  void suspend();
  void resume();
  bool open() const { return open_; }

 private:
  Mix_Chunk* chunk(const std::string& name);
  Mix_Music* music(const std::string& name);
  void applyGain();
  static void limit(void* self, Uint8* stream, int len);

  std::string soundsDir_, musicDir_;
  bool open_ = false;
  bool suspended_ = false;
  double gain_ = 1;
  // The output as the mixer hands it over, and the limiter's gain (audio thread only).
  int rate_ = 44100, outChannels_ = 2;
  Uint16 format_ = 0;
  float limiterGain_ = 1;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::map<std::string, Mix_Music*> tracks_;
  struct Channel {
    std::string name;
    int priority = 0;
    uint64_t started = 0;
  };
  std::vector<Channel> channels_;
  uint64_t serial_ = 0;
};

}  // namespace engine::sdl
