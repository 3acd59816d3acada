// The mixer on SDL's dummy audio device: priorities when every channel is busy, stops,
// music, and the master gain over both. Skipped where no audio can be opened at all.
#include "engine/sdl/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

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
    dir_ =
        std::filesystem::path(testing::TempDir()) / ("tarnel_sounds_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    for (const char* n : {"sndA", "sndB", "sndC", "sndD"})
      writeWav(dir_ / (std::string(n) + ".wav"));
    audio_ = std::make_unique<engine::sdl::Audio>(dir_.string(),
                                                  std::string(TARNEL_ASSETS_DIR) + "/music", 2);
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
  // Each at its level in the mix, below full scale.
  EXPECT_GT(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 3);
  EXPECT_LT(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  EXPECT_GT(Mix_Volume(1, -1), MIX_MAX_VOLUME / 3);
  EXPECT_LT(Mix_Volume(1, -1), MIX_MAX_VOLUME);
  audio_->suspend();
  EXPECT_TRUE(Mix_PausedMusic());
  audio_->resume();
  EXPECT_FALSE(Mix_PausedMusic());
  audio_->stopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

// The real output, written by SDL's disk audio driver: a world's track with a burst of
// the loudest effects over it, all started together and again through one second.
TEST(Mix, ABusySecondNeverReachesFullScale) {
  const auto out = std::filesystem::path(testing::TempDir()) /
                   ("tarnel_mix_" + std::to_string(getpid()) + ".raw");
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", out.string().c_str(), 1);
  Uint16 format = 0;
  int channels = 0;
  {
    engine::sdl::Audio audio(std::string(TARNEL_ASSETS_DIR) + "/sounds",
                             std::string(TARNEL_ASSETS_DIR) + "/music", 16);
    if (!audio.open()) {
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      GTEST_SKIP() << "no disk audio driver here";
    }
    int rate = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    audio.playMusic("sndMusicM1");
    const char* loud[] = {"sndFire",  "sndMagicoFugir", "sndElecon", "sndIndioMorte",
                          "sndCanon", "sndSwitchElec",  "sndMacaco", "sndDiamantes"};
    for (int burst = 0; burst < 4; ++burst) {
      for (const char* name : loud) audio.playSound(name, 1);
      SDL_Delay(300);
    }
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::ifstream in(out, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(out);
  double peak = 0;
  size_t samples = 0;
  if (format == AUDIO_F32SYS) {
    samples = raw.size() / sizeof(float);
    for (size_t i = 0; i < samples; ++i) {
      float v;
      std::memcpy(&v, raw.data() + i * sizeof v, sizeof v);
      peak = std::max(peak, static_cast<double>(std::fabs(v)));
    }
  } else {
    ASSERT_EQ(format, AUDIO_S16SYS);
    samples = raw.size() / 2;
    for (size_t i = 0; i < samples; ++i) {
      int16_t v;
      std::memcpy(&v, raw.data() + i * 2, 2);
      peak = std::max(peak, std::abs(static_cast<int>(v)) / 32768.0);
    }
  }
  ASSERT_GT(samples, size_t{44100}) << "about a second was written";
  EXPECT_GT(peak, 0.3) << "the burst is loud";
  EXPECT_LT(peak, 0.99) << "and never clips";
}
