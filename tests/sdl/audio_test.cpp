// The mixer on SDL's dummy audio device: priorities when every channel is busy, stops,
// music, and the master gain over both. Skipped where no audio can be opened at all.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/sdl/audio.h"

namespace {

// Two seconds of silence: long enough to be playing whenever the test looks.
void writeWav(const std::filesystem::path& path) {
  const uint32_t rate = 22050, samples = rate * 2, bytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  std::string silence(bytes, '\0');
  f.write(silence.data(), bytes);
}

class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    dir_ = std::filesystem::path(testing::TempDir()) / ("tarnel_sounds_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    for (const char* n : {"sndA", "sndB", "sndC", "sndD"}) writeWav(dir_ / (std::string(n) + ".wav"));
    audio_ = std::make_unique<engine::sdl::Audio>(dir_.string(), std::string(TARNEL_ASSETS_DIR) + "/music", 2);
    if (!audio_->open()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  }
  void TearDown() override {
    audio_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
  std::unique_ptr<engine::sdl::Audio> audio_;
};

}  // namespace

TEST_F(Mixer, ANewEffectTakesTheChannelOfTheLowestOldestOrIsDropped) {
  audio_->playSound("sndA", 1);
  audio_->playSound("sndB", 1);
  EXPECT_TRUE(audio_->soundPlaying("sndA"));
  EXPECT_TRUE(audio_->soundPlaying("sndB"));
  // Both channels busy: the priority-2 effect replaces the older of the two.
  audio_->playSound("sndC", 2);
  EXPECT_FALSE(audio_->soundPlaying("sndA"));
  EXPECT_TRUE(audio_->soundPlaying("sndB"));
  EXPECT_TRUE(audio_->soundPlaying("sndC"));
  // Priority 0 outranks nothing that plays: dropped.
  audio_->playSound("sndD", 0);
  EXPECT_FALSE(audio_->soundPlaying("sndD"));
  EXPECT_TRUE(audio_->soundPlaying("sndB"));
  audio_->stopSound("sndB");
  EXPECT_FALSE(audio_->soundPlaying("sndB"));
  EXPECT_TRUE(audio_->soundPlaying("sndC"));
  // A freed channel takes anything.
  audio_->playSound("sndD", 0);
  EXPECT_TRUE(audio_->soundPlaying("sndD"));
  // A sound without a file is silent and harmless.
  audio_->playSound("sndNoSuchSound", 3);
  EXPECT_FALSE(audio_->soundPlaying("sndNoSuchSound"));
  EXPECT_TRUE(audio_->soundPlaying("sndC"));
}

TEST_F(Mixer, MusicLoopsAndTheMasterGainMutesMusicAndEffectsTogether) {
  audio_->playMusic("sndMusicMenu");
  EXPECT_TRUE(Mix_PlayingMusic());
  audio_->setMasterGain(0);
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  EXPECT_EQ(Mix_Volume(1, -1), 0);
  audio_->setMasterGain(1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  audio_->suspend();
  EXPECT_TRUE(Mix_PausedMusic());
  audio_->resume();
  EXPECT_FALSE(Mix_PausedMusic());
  audio_->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}
