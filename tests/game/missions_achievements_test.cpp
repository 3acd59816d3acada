// The achievement controller: flags, counters, the grant tests, the main-menu timer,
// and the banner.
#include <gtest/gtest.h>

#include "missions/achievements.h"
#include "missions/posters.h"
#include "tests/game/missions_support.h"

using tarnel::objAchievementC;
using tarnel::objAchievementNot;
using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// Sets the lifetime counters at its creation, as a room's objects might.
class tstCounterSetter : public engine::Instance {
  // Stands for an object whose creation code writes the counters before the controller's room
  // start runs. The value 99 differs from what the tests put in the file or in memory, so the last
  // writer can be told from the result.
  TARNEL_OBJECT(tstCounterSetter, engine::Instance)
  void onCreate() override {
    tarnel::G().deathstotal = 99;
    tarnel::G().jumpstotal = 99;
    tarnel::G().replaystotal = 99;
  }
};
TARNEL_SETUP(tstCounterSetter) {
  k.invisible();
}

// The controller placed in Init; the other rooms are empty menus and levels.
struct AchGame {
  Harness h;
  explicit AchGame(const char* file = nullptr) {
    // The controller is placed only here, yet the tests reach it in later rooms, so it has to
    // survive room changes.
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    for (const char* name : {"MenuPrincipal", "MenuMundos", "MenuOptions", "M1L4"})
      h.addRoom(name, MapBuilder(28, 16));
    h.addRoom("Setter", MapBuilder(28, 16).object("tstCounterSetter", 0, 0));
    // The file must be in place before the start, because the flags are read from it at game
    // start.
    if (file) mtest::spit(h.dataDir + "/tarnel.ini", file);
    h.start("Init");
  }
  tarnel::Globals& g() { return mtest::globals(h); }
  // The result is dereferenced unchecked, so this needs a started game with the controller still
  // alive.
  objAchievementC& c() { return *h.first<objAchievementC>(); }
  // The step runs a frame of the old room and then changes rooms; the new room's first frame has
  // not run when this returns. Tests that count frames rely on this.
  void enter(const std::string& room) {
    h.game->gotoRoom(room);
    h.step();
  }
  int banners() { return h.room().count<objAchievementNot>(); }
  // Only for slots that have a poster: posterKind gives null for 4, 14, 15, 23 and 24, and the
  // result is dereferenced here.
  int posters(int slot) { return h.room().count(*tarnel::posterKind(slot)); }
  // Reads the flag from disk rather than from the controller. An empty result means that the key
  // was never written, which differs from a stored 0.
  std::optional<double> storedFlag(int slot) {
    return mtest::stored(h.dataDir, "Achievements", "achievement" + std::to_string(slot));
  }
};

enum class Counter { Deaths, Jumps, Replays };

}  // namespace

TEST(Achievements, EachCounterGrantsItsSlotOnceItReachesTheThreshold) {
  struct Case {
    Counter counter;
    double threshold;
    int slot;
  };
  const Case cases[] = {
      {Counter::Deaths, 1, 6},     {Counter::Deaths, 50, 7},    {Counter::Deaths, 100, 8},
      {Counter::Deaths, 500, 9},   {Counter::Jumps, 1, 16},     {Counter::Jumps, 500, 17},
      {Counter::Jumps, 1000, 18},  {Counter::Jumps, 5000, 19},  {Counter::Replays, 50, 20},
      {Counter::Replays, 100, 21}, {Counter::Replays, 200, 22},
  };
  for (const Case& c : cases) {
    // With a threshold of 50 the total goes from 49 to 50 or to 51. The second case fails if the
    // controller tests for equality instead of for having reached the threshold.
    for (double step : {1.0, 2.0}) {  // reached exactly, or stepped over in one frame
      SCOPED_TRACE("slot " + std::to_string(c.slot) + " step " + std::to_string(step));
      AchGame ag;
      ag.enter("M1L4");
      tarnel::Globals& g = ag.g();
      // Points into the live globals, so the writes below are what the controller reads in its
      // next frame.
      double* total = c.counter == Counter::Deaths  ? &g.deathstotal
                      : c.counter == Counter::Jumps ? &g.jumpstotal
                                                    : &g.replaystotal;
      *total = c.threshold - 1;
      ag.h.step();
      EXPECT_EQ(ag.c().achievement[c.slot], 0);
      EXPECT_EQ(ag.posters(c.slot), 0);
      *total += step;
      ag.h.step();
      EXPECT_EQ(ag.c().achievement[c.slot], 1);
      EXPECT_EQ(ag.posters(c.slot), 1);
      EXPECT_EQ(ag.storedFlag(c.slot), 1);
      const int banners = ag.banners();
      // More than one banner is possible, since a high total also passes the lower thresholds.
      // Deaths at 499 already grant slots 6, 7 and 8 in the frame before slot 9, and their banners
      // are still up.
      EXPECT_GE(banners, 1);
      // Five frames are well inside a banner's life of 57, so none expires and a repeated grant
      // would raise the count.
      ag.h.step(5);
      EXPECT_EQ(ag.banners(), banners) << "granted once";
    }
  }
}

TEST(Achievements, WorldStarSlotsAreGrantedOnlyInTheWorldSelect) {
  AchGame ag;
  ag.enter("MenuOptions");
  // The rooms here are empty and have no badges to count stars from the file, so totals set by
  // hand stay as they are.
  ag.g().m1starstotal = 90;
  ag.h.step(3);
  EXPECT_EQ(ag.c().achievement[10], 0) << "outside MenuMundos";
  ag.g().m2starstotal = 89;
  ag.enter("MenuMundos");
  EXPECT_EQ(ag.c().achievement[10], 0) << "room start tests nothing";
  ag.h.step();
  EXPECT_EQ(ag.c().achievement[10], 1) << "the first frame does";
  EXPECT_EQ(ag.c().achievement[11], 0);
}

TEST(Achievements, FourWorldsCompleteAtOnceGiveFourBannersSoundsAndPosters) {
  AchGame ag;
  ag.g().m1starstotal = ag.g().m2starstotal = ag.g().m3starstotal = ag.g().m4starstotal = 90;
  // The audio log keeps growing from the start of the game, so only events from this index on
  // belong to the grants tested here.
  const size_t soundsBefore = ag.h.backend.audio.events.size();
  ag.enter("MenuMundos");
  ag.h.step();
  EXPECT_EQ(ag.banners(), 4);
  for (int slot = 10; slot <= 13; ++slot) {
    EXPECT_EQ(ag.c().achievement[slot], 1) << slot;
    EXPECT_EQ(ag.posters(slot), 1) << slot;
    EXPECT_EQ(ag.storedFlag(slot), 1) << slot;
  }
  int sounds = 0;
  for (size_t i = soundsBefore; i < ag.h.backend.audio.events.size(); ++i) {
    const auto& e = ag.h.backend.audio.events[i];
    if (e.what == "sound" && e.name == "sndAchievement") {
      ++sounds;
      EXPECT_EQ(e.value, 1) << "priority";
    }
  }
  EXPECT_EQ(sounds, 4);
}

TEST(Achievements, SlotsWithoutAConditionAreNeverGranted) {
  AchGame ag;
  ag.g().deathstotal = ag.g().jumpstotal = ag.g().replaystotal = 1e6;
  ag.g().m1starstotal = ag.g().m2starstotal = ag.g().m3starstotal = ag.g().m4starstotal = 90;
  // The step inside this runs in Init, where the counters already grant their eleven slots, 6 to 9
  // and 16 to 22. The world select's first frame adds 10 to 13, and the earlier banners come along
  // into the new room, which makes fifteen.
  ag.enter("MenuMundos");
  ag.h.step();
  for (int slot : {4, 14, 15, 23, 24}) {
    // Even a direct call must leave these slots alone: no flag in memory and no key in the file.
    ag.c().grant(slot);
    EXPECT_EQ(ag.c().achievement[slot], 0) << slot;
    EXPECT_FALSE(ag.storedFlag(slot).has_value()) << slot;
    EXPECT_EQ(tarnel::posterKind(slot), nullptr) << slot;
  }
  // The counters and the stars earn slots 6 to 13 and 16 to 22: fifteen banners.
  EXPECT_EQ(ag.banners(), 15);
  // These slots are left out of the direct calls above. No counter or star total earns them; slot
  // 5, for one, comes from time spent in the main menu.
  for (int slot : {0, 1, 2, 3, 5}) EXPECT_EQ(ag.c().achievement[slot], 0) << slot;
}

TEST(Achievements, FlagsComeFromTheFileAtGameStartAndAGrantedSlotStaysQuiet) {
  AchGame ag("[Achievements]\nachievement6=1\nachievement16=1\nachievement7=2.5\nachievement0=1\n");
  EXPECT_EQ(ag.c().achievement[6], 1);
  EXPECT_EQ(ag.c().achievement[0], 1);
  EXPECT_EQ(ag.c().achievement[7], 0) << "a value the game never writes counts as not granted";
  // 60 deaths pass the thresholds of slots 6 and 7, and 3 jumps pass that of slot 16. Slots 6 and
  // 16 were loaded as granted, so only slot 7 is left to announce.
  ag.g().deathstotal = 60;
  ag.g().jumpstotal = 3;
  ag.h.step();
  EXPECT_EQ(ag.banners(), 1) << "only slot 7 is new";
  EXPECT_EQ(ag.c().achievement[7], 1);
  EXPECT_EQ(ag.storedFlag(7), 1);
}

TEST(Achievements, RoomStartReloadsTheCountersOverWhatACreationSet) {
  AchGame ag("[Achievements]\ndeaths=7\njumps=3\n");
  EXPECT_EQ(ag.g().deathstotal, 7);
  // The setter's creation replaces this 5 by 99, and with no replays key in the file the room
  // start does not correct it. Deaths and jumps do have keys, so they return to 7 and 3.
  ag.g().replaystotal = 5;  // counted in memory, not in the file
  ag.enter("Setter");
  EXPECT_EQ(ag.g().deathstotal, 7);
  EXPECT_EQ(ag.g().jumpstotal, 3);
  EXPECT_EQ(ag.g().replaystotal, 99) << "no key: the value in memory stays, whoever set it";
}

TEST(Achievements, TheMainMenuGrantsAfter3630FramesInOneVisit) {
  AchGame ag;
  ag.enter("MenuPrincipal");
  // Entering has not run a menu frame yet, so this stops exactly one frame short of the 3630.
  ag.h.step(3629);
  EXPECT_EQ(ag.c().achievement[5], 0);
  ag.h.step();
  EXPECT_EQ(ag.c().achievement[5], 1);
  EXPECT_EQ(ag.h.room().count<tarnel::objAch6>(), 1);
  EXPECT_EQ(ag.storedFlag(5), 1);
  // Spent: never armed again.
  ag.enter("MenuOptions");
  ag.enter("MenuPrincipal");
  // An alarm at -1 is not running. With slot 5 already granted, a new visit must not start it.
  EXPECT_EQ(ag.c().alarm[0], -1);
}

TEST(Achievements, LeavingTheMainMenuEarlyStartsTheCountAfresh) {
  AchGame ag;
  ag.enter("MenuPrincipal");
  // If the count were kept between visits, the second one would start with a single frame to go
  // and grant almost at once. The hundred frames in another room also show that it does not run on
  // there.
  ag.h.step(3628);
  ag.h.game->gotoRoom("MenuOptions");
  ag.h.step();  // the 3629th frame in the menu, then the room changes
  ag.h.step(100);
  EXPECT_EQ(ag.c().achievement[5], 0);
  EXPECT_EQ(ag.c().alarm[0], -1);
  ag.enter("MenuPrincipal");
  ag.h.step(3629);
  EXPECT_EQ(ag.c().achievement[5], 0) << "the second visit needs its own 3630 frames";
  ag.h.step();
  EXPECT_EQ(ag.c().achievement[5], 1);
}

namespace {
// Frames, from now, in which a banner is drawn; and where each was drawn relative to
// the view.
struct BannerWatch {
  // Counts the frames in which the banner was drawn, whether or not they follow one another.
  int frames = 0;
  // Stays true when no banner was drawn at all, so it means something only together with the frame
  // count.
  bool alwaysTopCentre = true;
};
// The callback runs before each step, so a change it makes to the view is in force for the frame
// then inspected. The position is compared with the view recorded in that same frame, so a banner
// lagging behind a moving view by one frame is caught.
BannerWatch watchBanner(Harness& h, int maxFrames, const std::function<void()>& eachFrame = {}) {
  BannerWatch w;
  for (int f = 0; f < maxFrames; ++f) {
    if (eachFrame) eachFrame();
    h.step();
    const engine::Frame& out = h.backend.graphics.last;
    bool drawn = false;
    for (const auto& cmd : out.commands) {
      if (cmd.type != engine::DrawCommand::SpriteFrame || !cmd.sprite ||
          cmd.sprite->name != "sprtAchievementNot")
        continue;
      drawn = true;
      if (cmd.x != out.view.x + out.view.w / 2 || cmd.y != out.view.y) w.alwaysTopCentre = false;
    }
    if (drawn) ++w.frames;
  }
  return w;
}
}  // namespace

TEST(Banner, HangsFromTheTopCentreOfAMovingViewFor57FramesFrozenOrNot) {
  AchGame ag;
  ag.enter("M1L4");
  ag.g().pause = 1;
  ag.g().deathstotal = 1;
  double viewX = 0;
  // Eighty frames outlast the 57 of the banner, so its disappearance is seen too. The view moves 3
  // units in each of them while pause holds the level frozen.
  const BannerWatch w = watchBanner(ag.h, 80, [&] {
    viewX += 3;
    ag.h.room().view().x = viewX;
  });
  EXPECT_EQ(w.frames, 57);
  EXPECT_TRUE(w.alwaysTopCentre);
  EXPECT_EQ(ag.banners(), 0);
  EXPECT_EQ(ag.h.backend.audio.countSound("sndAchievement"), 1);
}

TEST(Banner, StaysOnScreenAcrossARoomChange) {
  AchGame ag;
  ag.enter("M1L4");
  ag.g().deathstotal = 1;
  ag.h.step(20);
  ASSERT_EQ(ag.banners(), 1);
  ag.enter("MenuOptions");
  EXPECT_EQ(ag.banners(), 1);
  const BannerWatch w = watchBanner(ag.h, 60);
  // The banner was already shown in the 20 frames in the level and in the one that changed the
  // room. That leaves 57 - 21 = 36, so the room change neither restarts nor shortens its life.
  EXPECT_EQ(w.frames, 57 - 21);
}
