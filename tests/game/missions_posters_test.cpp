// Posters: what each platform posts to the game service for a grant, and the service
// ids in the game's configuration file.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/ini.h"
#include "missions/achievements.h"
#include "missions/posters.h"
#include "missions/service_config.h"
#include "tests/game/missions_support.h"

using testing_support::Harness;
using testing_support::MapBuilder;

namespace {

// The numbers of the posters that exist, each one more than its achievement slot. The gaps 5, 15,
// 16, 24 and 25 are slots 4, 14, 15, 23 and 24, which have no poster.
const int kPosters[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23};

// Points the configuration at a file of its own for the length of a test.
class ConfigFile {
 public:
  // The path is shared by the whole program, so the old one is saved before anything is changed.
  // Tests declare this object ahead of their game, so the game is destroyed while the path still
  // points here.
  explicit ConfigFile(const std::string& text) : saved_(tarnel::config::path()) {
    dir_ = testing_support::tempDir("config");
    mtest::spit(dir_ + "/services.ini", text);
    tarnel::config::setPath(dir_ + "/services.ini");
  }
  // Puts the old path back before the directory goes, so the path never names a deleted file. The
  // test of the shipped file depends on this when it runs later in the same process.
  ~ConfigFile() {
    tarnel::config::setPath(saved_);
    std::filesystem::remove_all(dir_);
  }

 private:
  std::string saved_, dir_;
};

struct PosterGame {
  Harness h;
  // The platform number and the state of the service are set once the game has started and before
  // anything is granted.
  PosterGame(double platform, bool available) {
    h.addRoom("Init", MapBuilder(4, 4).object("objAchievementC", 0, 0));
    h.start("Init");
    mtest::globals(h).Config = platform;
    h.backend.platform.service.isAvailable = available;
  }
  // Goes through the controller, so the flag, the file and the poster all take part; creating a
  // poster directly would test only the last.
  void grant(int slot) {
    mtest::run(h, [&] { h.first<tarnel::objAchievementC>()->grant(slot); });
  }
  const std::vector<engine::headless::Service::Post>& posts() {
    return h.backend.platform.service.posts;
  }
};

}  // namespace

TEST(Posters, EachPlatformPostsByItsOwnRule) {
  ConfigFile config(
      "[AndroidAchievements]\nach1=AAAAAAAAAAAAAAAAA1\nach6=AAAAAAAAAAAAAAAAA6\n"
      "ach23=AAAAAAAAAAAAAAAA23\n");
  struct Case {
    double platform;
    bool available;
    std::vector<std::string> ids;  // posted for slots 0, 5 and 22, in that order
  };
  // Platform 1 posts the ids found in the configuration, and only while the service is available.
  // Platform 2 posts the plain key names without looking at the configuration or the availability.
  // The other numbers post nothing.
  const Case cases[] = {
      {1, true, {"AAAAAAAAAAAAAAAAA1", "AAAAAAAAAAAAAAAAA6", "AAAAAAAAAAAAAAAA23"}},
      {1, false, {}},
      {2, true, {"ach1", "ach6", "ach23"}},
      {2, false, {"ach1", "ach6", "ach23"}},  // iOS does not ask
      {0, true, {}},
      {3, true, {}},
      {4, true, {}},
      {5, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Config " + std::to_string(c.platform) +
                 (c.available ? " available" : " unavailable"));
    PosterGame pg(c.platform, c.available);
    // Slots 0, 5 and 22 belong to posters 1, 6 and 23, the three keys in the configuration above.
    for (int slot : {0, 5, 22}) pg.grant(slot);
    // Nothing comes later either: no retry once the service is back.
    pg.h.backend.platform.service.isAvailable = true;
    // Longer than the 90 frames a poster lives, so a poster that waited for the service would have
    // had its chance.
    pg.h.step(120);
    std::vector<std::string> ids;
    for (const auto& p : pg.posts()) {
      ids.push_back(p.id);
      EXPECT_EQ(p.percent, 100);
    }
    // Compares the whole list, so a double post or a changed order fails as well as a missing id.
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(pg.h.first<tarnel::objAchievementC>()->achievement[22], 1)
        << "granted and kept all the same";
  }
}

TEST(Posters, EveryPosterPostsItsOwnIdsAndLivesThreeSeconds) {
  std::string text = "[AndroidAchievements]\n";
  for (int n : kPosters)
    text += "ach" + std::to_string(n) + "=id-of-poster-" + std::to_string(n) + "\n";
  ConfigFile config(text);
  for (double platform : {1.0, 2.0}) {
    PosterGame pg(platform, true);
    for (int n : kPosters) {
      const engine::Kind* kind = tarnel::posterKind(n - 1);
      ASSERT_NE(kind, nullptr) << n;
      EXPECT_EQ(kind->name(), "objAch" + std::to_string(n));
      // Created directly rather than by a grant, so a poster needs no earned slot and the
      // controller's rules stay out of the way.
      mtest::run(pg.h, [&] { pg.h.room().create(*kind, 0, 0); });
      ASSERT_FALSE(pg.posts().empty());
      EXPECT_EQ(pg.posts().back().id,
                platform == 1 ? "id-of-poster-" + std::to_string(n) : "ach" + std::to_string(n));
    }
    // One post for each poster, which also rules out an extra one that the look at the last post
    // would miss.
    EXPECT_EQ(pg.posts().size(), std::size(kPosters));
  }
  // Its life: created in a frame, gone 90 frames later, frozen level or not.
  PosterGame pg(0, true);
  mtest::globals(pg.h).pause = 1;
  // On platform 0 nothing is posted, so only the lifetime matters here. The poster is still there
  // after 89 frames and gone after the 90th, even with pause set.
  mtest::run(pg.h, [&] { pg.h.room().create<tarnel::objAch7>(0, 0); });
  pg.h.step(89);
  EXPECT_EQ(pg.h.room().count<tarnel::objAch7>(), 1);
  pg.h.step();
  EXPECT_EQ(pg.h.room().count<tarnel::objAch7>(), 0);
}

TEST(Posters, AnAndroidIdMissingFromTheConfigurationPostsNothingAndSaysSo) {
  // Two ways to have no id: ach1 is present without a value, and ach2 is not there at all. Both
  // must give the same message.
  ConfigFile config("[AndroidAchievements]\nach1=\n");
  PosterGame pg(1, true);
  testing::internal::CaptureStderr();
  pg.grant(0);
  pg.grant(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(pg.posts().empty());
  const std::string where =
      "in section \"AndroidAchievements\" of " + tarnel::config::path() + "\n";
  // The message counts from 1 like the posters, so slot 0 is reported as achievement 1. The whole
  // text is compared, so each failed post must write its line exactly once.
  EXPECT_EQ(said, "tarnel: achievement 1 not posted: no id for \"ach1\" " + where +
                      "tarnel: achievement 2 not posted: no id for \"ach2\" " + where);
}

TEST(ServiceConfig, TheShippedFileGivesEveryPosterADistinctAndroidIdOf18Characters) {
  engine::IniDocument doc;
  ASSERT_TRUE(doc.load(std::string(TARNEL_ASSETS_DIR) + "/config/services.ini"));
  // Checks that the default path is the shipped file, since the lookups below go through that path
  // and not through the document loaded here.
  EXPECT_EQ(tarnel::config::path(), std::string(TARNEL_ASSETS_DIR) + "/config/services.ini");
  std::set<std::string> ids;
  for (int n : kPosters) {
    const std::string id = tarnel::androidAchievementId(n);
    EXPECT_EQ(id.size(), 18u) << "poster " << n << ": '" << id << "'";
    ids.insert(id);
  }
  // The set drops repeats, so an id given to two posters would make it smaller than the list.
  EXPECT_EQ(ids.size(), std::size(kPosters));
  for (int none : {5, 15, 16, 24, 25}) EXPECT_EQ(tarnel::androidAchievementId(none), "") << none;
}
