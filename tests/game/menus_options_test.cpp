// The options screen: the sound toggle and the settings file it keeps, the buttons to
// the three screens, and the swinging portrait.
#include <gtest/gtest.h>

#include <cmath>

#include "menus/options.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

namespace {

// Drives the options room of freshly built games with simulated touches, then compares what is
// drawn, what the audio backend was told and what the settings file holds. The sound setting shows
// up in three places, the game's `sound` value, the backend's gain and the file, and one touch has
// to move them together. A settings file is written before the boot so that the run starts from
// it. The remaining tests use the same harness for the buttons' places and targets and for the
// portrait's angle, followed frame by frame.
std::optional<double> storedSound(MenuGame& m) {
  return m.stored("tarneldata.ini", "Sound", "sound");
}

}  // namespace

TEST(SoundToggle, EachTouchFlipsTheSoundAndSavesIt) {
  // The settings file a run starts with, what the toggle shows then, and after each of
  // two touches: frame, gain, clicks so far, and the file's value.
  struct After {
    // Frame 0 shows sound on and frame 1 off, so the frame is the reverse of the gain. Clicks are
    // a running total: starting from on, the first touch is silent and the second brings it to 1;
    // starting from off, the first gives 1 and the second leaves it there.
    int frame;
    double gain;
    int clicks;
    double stored;
  };
  struct Case {
    const char* file;
    int frameAtStart;
    After first, second;
  };
  const Case cases[] = {
      {nullptr, 0, {1, 0, 0, 0}, {0, 1, 1, 1}},
      {"[Sound]\nsound=1\n", 0, {1, 0, 0, 0}, {0, 1, 1, 1}},
      {"[Sound]\nsound=0\n", 1, {0, 1, 1, 1}, {1, 0, 1, 0}},
      // Edited by hand: neither 0 nor 1 is taken as on, so the toggle is never dead.
      {"[Sound]\nsound=2.5\n", 0, {1, 0, 0, 0}, {0, 1, 1, 1}},
      {"[Sound]\nsound=-1\n", 0, {1, 0, 0, 0}, {0, 1, 1, 1}},
      {"[Sound]\nsound=loud\n", 0, {1, 0, 0, 0}, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    MenuGame m;
    if (c.file) m.settingsFile(c.file);
    m.bootInto("MenuOptions");
    m.step();
    auto* toggle = m.first<objSound>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->frame(), c.frameAtStart);
    if (!c.file) {
      EXPECT_FALSE(storedSound(m)) << "no file until the first touch";
    }
    for (const After& a : {c.first, c.second}) {
      m.tapOn(toggle);
      EXPECT_EQ(toggle->frame(), a.frame);
      EXPECT_EQ(m.h.backend.audio.gain, a.gain);
      EXPECT_EQ(m.g().sound, a.gain);
      EXPECT_EQ(m.clicks(), a.clicks);
      // An empty optional equals no number, so this also fails when the touch wrote no value.
      EXPECT_EQ(storedSound(m), a.stored) << "saved at the touch itself";
      m.step(2);
    }
  }
}

TEST(SoundToggle, TheClickOfTurningOnIsPlayedAtFullGain) {
  MenuGame m;
  m.settingsFile("[Sound]\nsound=0\n");
  m.bootInto("MenuOptions");
  m.step();
  m.tapOn<objSound>();
  const auto& events = m.h.backend.audio.events;
  // Stops the test before `size() - 2` could wrap round on a shorter list.
  ASSERT_GE(events.size(), 2u);
  const auto& last = events.back();
  EXPECT_EQ(last.what, "sound");
  EXPECT_EQ(last.name, "sndClick");
  // The gain has to be the event right before the click: in the other order the click would start
  // while the gain is still 0.
  const auto& before = events[events.size() - 2];
  EXPECT_EQ(before.what, "gain");
  EXPECT_EQ(before.value, 1);
}

TEST(SoundToggle, ANewRunStartsWithTheSavedSetting) {
  std::string saved;
  {
    // The inner scope ends the first game before the next one starts, so only the file's text
    // carries over.
    MenuGame m;
    m.bootInto("MenuOptions");
    m.step();
    m.tapOn<objSound>();
    saved = slurp(m.h.dataDir + "/tarneldata.ini");
  }
  MenuGame next;
  next.settingsFile(saved);
  // Boots without entering the options, so the silence must come from the start-up and not from
  // the toggle.
  next.boot();
  EXPECT_EQ(next.h.backend.audio.gain, 0) << "the next run starts silent";
  EXPECT_EQ(next.g().sound, 0);
  next.enter("MenuPrincipal");
  next.step();
  EXPECT_EQ(next.h.backend.audio.music, "sndMusicMenu") << "the music rules run, silenced";
  next.enter("MenuOptions");
  next.step();
  EXPECT_EQ(next.first<objSound>()->frame(), 1);
}

TEST(SoundToggle, TheSettingFileKeepsWhatElseItHolds) {
  MenuGame m;
  m.settingsFile("; settings\n[Sound]\nsound=1\n[Other]\nkey=7\n");
  m.bootInto("MenuOptions");
  m.step();
  m.tapOn<objSound>();
  const std::string text = slurp(m.h.dataDir + "/tarneldata.ini");
  EXPECT_NE(text.find("[Other]"), std::string::npos);
  EXPECT_NE(text.find("key=7"), std::string::npos);
  EXPECT_EQ(storedSound(m), 0);
}

TEST(OptionsScreen, ButtonsStandInTheirColumnAndOpenTheirScreens) {
  struct Case {
    const char* kind;
    double y;
    const char* room;
  };
  const Case cases[] = {{"objSound", 167, "MenuOptions"},
                        {"objHTP", 242, "MenuHTP"},
                        {"objAchievements", 314, "MenuAchievements"},
                        {"objCredits", 387, "MenuCredits"}};
  for (const Display& d : kDisplays) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(d.width));
      MenuGame m(d);
      m.bootInto("MenuOptions");
      m.step();
      const engine::Instance* b = m.rm().first(*engine::Kind::byName(c.kind));
      ASSERT_NE(b, nullptr);
      // Only x scales with the display: 650 becomes 487.5 at a width of 672, while y stays as
      // listed.
      EXPECT_DOUBLE_EQ(b->x, 650 * d.width / 896);
      EXPECT_EQ(b->y, c.y);
      // The toggle opens no room, and its touch from on to off is silent, so the single click
      // expected below would not hold.
      if (std::string(c.kind) == "objSound") continue;
      m.tapOn(b);
      EXPECT_EQ(m.roomName(), c.room);
      EXPECT_EQ(m.clicks(), 1);
    }
  }
}

TEST(OptionsScreen, ThePortraitSwingsFiveDegreesEitherWay) {
  MenuGame m(kNarrow);
  m.bootInto("MenuOptions");
  // Taken before any step, so the angle can be seen level first.
  auto* frame = m.first<objFrame>();
  ASSERT_NE(frame, nullptr);
  EXPECT_DOUBLE_EQ(frame->x, 305 * 672.0 / 896);
  EXPECT_EQ(frame->y, 151);
  EXPECT_EQ(frame->imageAngle, 0) << "level at the start";
  double lowest = 0, highest = 0;
  // A full swing takes 2π / 0.06, about 105 frames, so 210 frames cover two and reach both
  // extremes.
  for (int k = 1; k <= 210; ++k) {
    m.step();
    EXPECT_NEAR(frame->imageAngle, 5 * std::sin(0.06 * k), 1e-9) << "frame " << k;
    lowest = std::min(lowest, frame->imageAngle);
    highest = std::max(highest, frame->imageAngle);
    if (k == 1) {
      EXPECT_GT(frame->imageAngle, 0) << "counter-clockwise first";
    }
  }
  // Whole frames just miss the peak: at frame 26 the angle is 5 · sin(1.56), about 4.9997, hence
  // the tolerance.
  EXPECT_NEAR(highest, 5, 0.01);
  EXPECT_NEAR(lowest, -5, 0.01);
  const auto pic = m.drawn("sprtFrame");
  ASSERT_EQ(pic.size(), 1u);
  EXPECT_EQ(pic[0].angle, frame->imageAngle) << "drawn turned about its nail";
}

TEST(SoundToggle, ASoundValueThatIsNotZeroCountsAsOn) {
  // Whatever stray value the setting holds in play, the toggle shows it as on and the
  // first touch switches it off.
  for (double stray : {0.5, 2.0, -3.0}) {
    SCOPED_TRACE(stray);
    MenuGame m;
    m.boot();
    // Set after the boot, so the stray value reaches the toggle directly and not by way of the
    // file.
    m.g().sound = stray;
    m.enter("MenuOptions");
    m.step();
    auto* toggle = m.first<objSound>();
    EXPECT_EQ(toggle->frame(), 0);
    m.tapOn(toggle);
    // Exactly 0 rules out a toggle that computes 1 − sound, which would turn 0.5 into 0.5 and 2
    // into −1.
    EXPECT_EQ(m.g().sound, 0);
    EXPECT_EQ(toggle->frame(), 1);
    EXPECT_EQ(m.h.backend.audio.gain, 0);
    EXPECT_EQ(storedSound(m), 0);
  }
}
