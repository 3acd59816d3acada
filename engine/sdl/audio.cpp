#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <type_traits>

namespace engine::sdl {

namespace {

// The mix: music and effects each well below full scale, so that a track and a couple
// of effects together still have headroom; whatever piles up beyond that (a burst of
// effects over a loud bar) is held under the ceiling by the limiter on the output.
constexpr double kEffectsLevel = 0.7, kMusicLevel = 0.55;
constexpr float kCeiling = 0.94f;  // about -0.5 dBFS
constexpr float kReleaseSeconds = 0.12f;

}  // namespace

// Runs on the audio thread over every mixed buffer: the gain drops at once to what keeps
// the loudest sample under the ceiling, and recovers smoothly afterwards.
void Audio::limit(void* self, Uint8* stream, int len) {
  Audio& a = *static_cast<Audio*>(self);
  const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(a.rate_)));
  auto run = [&](auto* samples, size_t count, float full) {
    const int ch = std::max(1, a.outChannels_);
    for (size_t i = 0; i + ch <= count; i += ch) {
      float peak = 0;
      for (int c = 0; c < ch; ++c)
        peak = std::max(peak, std::fabs(static_cast<float>(samples[i + c])) / full);
      if (peak * a.limiterGain_ > kCeiling) a.limiterGain_ = kCeiling / peak;
      for (int c = 0; c < ch; ++c)
        samples[i + c] = static_cast<std::remove_reference_t<decltype(samples[0])>>(samples[i + c] *
                                                                                    a.limiterGain_);
      a.limiterGain_ += (1.0f - a.limiterGain_) * release;
    }
  };
  if (a.format_ == AUDIO_F32SYS)
    run(reinterpret_cast<float*>(stream), static_cast<size_t>(len) / sizeof(float), 1.0f);
  else if (a.format_ == AUDIO_S16SYS)
    run(reinterpret_cast<Sint16*>(stream), static_cast<size_t>(len) / sizeof(Sint16), 32768.0f);
}

int chooseChannel(const std::vector<ChannelState>& channels, int priority) {
  int best = -1;
  for (size_t i = 0; i < channels.size(); ++i) {
    const ChannelState& c = channels[i];
    if (!c.busy) return static_cast<int>(i);
    if (c.priority > priority) continue;
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const ChannelState& b = channels[best];
    if (c.priority < b.priority || (c.priority == b.priority && c.started < b.started))
      best = static_cast<int>(i);
  }
  return best;
}

Audio::Audio(std::string soundsDir, std::string musicDir, int channels)
    : soundsDir_(std::move(soundsDir)), musicDir_(std::move(musicDir)) {
  if (channels <= 0) return;  // asked to stay silent
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("tarnel: no audio (%s); playing silently", SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  // Mixed in floating point, which does not saturate between the sounds it adds up, so
  // the limiter sees the real sum; the device's own format is SDL's business.
  if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr, 0) != 0 &&
      Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_Log("tarnel: no audio device (%s); playing silently", Mix_GetError());
    return;
  }
  open_ = true;
  Mix_QuerySpec(&rate_, &format_, &outChannels_);
  Mix_SetPostMix(&Audio::limit, this);
  Mix_AllocateChannels(channels);
  channels_.resize(static_cast<size_t>(channels));
  applyGain();
}

Audio::~Audio() {
  if (!open_) return;
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [n, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [n, m] : tracks_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
}

Mix_Chunk* Audio::chunk(const std::string& name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = nullptr;
  bool found = false;
  for (const char* ext : {".wav", ".ogg"}) {
    const auto path = std::filesystem::path(soundsDir_) / (name + ext);
    if (!std::filesystem::exists(path)) continue;
    found = true;
    c = Mix_LoadWAV(path.string().c_str());
    if (!c) SDL_Log("tarnel: cannot read %s: %s", path.string().c_str(), Mix_GetError());
    break;
  }
  if (!found) SDL_Log("tarnel: no sound file for %s in %s", name.c_str(), soundsDir_.c_str());
  chunks_[name] = c;  // a missing sound is reported once, then stays silent
  return c;
}

Mix_Music* Audio::music(const std::string& name) {
  auto it = tracks_.find(name);
  if (it != tracks_.end()) return it->second;
  const auto path = std::filesystem::path(musicDir_) / (name + ".ogg");
  Mix_Music* m = Mix_LoadMUS(path.string().c_str());
  if (!m) SDL_Log("tarnel: cannot play music %s: %s", path.string().c_str(), Mix_GetError());
  tracks_[name] = m;
  return m;
}

void Audio::playSound(const std::string& name, int priority) {
  if (!open_) return;
  Mix_Chunk* c = chunk(name);
  if (!c) return;
  std::vector<ChannelState> states(channels_.size());
  for (size_t i = 0; i < channels_.size(); ++i)
    states[i] = {Mix_Playing(static_cast<int>(i)) != 0, channels_[i].priority,
                 channels_[i].started};
  const int ch = chooseChannel(states, priority);
  if (ch < 0) return;
  if (states[ch].busy) Mix_HaltChannel(ch);
  if (Mix_PlayChannel(ch, c, 0) < 0) return;
  if (suspended_) Mix_Pause(ch);
  channels_[ch] = {name, priority, ++serial_};
}

void Audio::stopSound(const std::string& name) {
  if (!open_) return;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].name == name && Mix_Playing(static_cast<int>(i)))
      Mix_HaltChannel(static_cast<int>(i));
}

bool Audio::soundPlaying(const std::string& name) const {
  if (!open_) return false;
  for (size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].name == name && Mix_Playing(static_cast<int>(i))) return true;
  return false;
}

void Audio::playMusic(const std::string& name) {
  if (!open_) return;
  Mix_Music* m = music(name);
  Mix_HaltMusic();
  if (!m) return;
  // Starting a track always starts it from the top, even the one already playing.
  Mix_PlayMusic(m, -1);
  if (suspended_) Mix_PauseMusic();
}

void Audio::stopMusic() {
  if (open_) Mix_HaltMusic();
}

void Audio::setMasterGain(double gain) {
  gain_ = gain < 0 ? 0 : gain > 1 ? 1 : gain;
  applyGain();
}

// SDL_mixer keeps the volume of effects and of music apart: the master gain sets both,
// each at its level in the mix.
void Audio::applyGain() {
  if (!open_) return;
  Mix_Volume(-1, static_cast<int>(gain_ * kEffectsLevel * MIX_MAX_VOLUME + 0.5));
  Mix_VolumeMusic(static_cast<int>(gain_ * kMusicLevel * MIX_MAX_VOLUME + 0.5));
}

void Audio::suspend() {
  suspended_ = true;
  if (!open_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void Audio::resume() {
  if (!suspended_) return;
  suspended_ = false;
  if (!open_) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

}  // namespace engine::sdl
