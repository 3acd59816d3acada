// The main menu: where its objects stand on every screen shape, play and options, the
// links to the configured pages (the store page of the platform the game runs on), the
// exit tab that iOS does not have, and the logo's ripple every five seconds.
#include <gtest/gtest.h>

#include "menus/main_menu.h"
#include "menus/menu_common.h"
#include "missions/service_config.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

namespace {

// The kind must exist, since the lookup is dereferenced; an object that is not in the room gives
// null.
const engine::Instance* named(MenuGame& m, const char* kind) {
  return m.rm().first(*engine::Kind::byName(kind));
}

// Points the game at a configuration file of the test's own for as long as it lives.
struct ConfigFile {
  // Filled in before the constructor body runs, so it holds the path from before setPath. The path
  // is shared by all tests, and the destructor puts it back even when a failed assertion leaves
  // the test early.
  std::string saved = config::path();
  explicit ConfigFile(const std::string& dir, const std::string& text) {
    spit(dir + "/services.ini", text);
    config::setPath(dir + "/services.ini");
  }
  ~ConfigFile() { config::setPath(saved); }
};

}  // namespace

TEST(MainMenu, ObjectsStandWhereTheLayoutPutsThemOnEveryScreenShape) {
  // x for W = 672, 896 and 1008; y never changes.
  struct Case {
    const char* kind;
    double x[3];
    double y;
  };
  // Most x values scale with W / 896, as 607 * 0.75 = 455.25 for objPlay. objTarnelChar instead
  // keeps its distance from the middle, W / 2 - 175, which gives 336 - 175 = 161 on the narrow
  // screen and 504 - 175 = 329 on the wide one.
  const Case cases[] = {
      {"objPlay", {455.25, 607, 682.875}, 77},
      {"objSettings", {455.25, 607, 682.875}, 137},
      {"objFB", {393, 524, 589.5}, 280},
      {"objTwitter", {455.25, 607, 682.875}, 280},
      {"objSite", {517.5, 690, 776.25}, 280},
      {"objMoreGames", {152.25, 203, 228.375}, 456},
      {"objExitGame", {616.5, 822, 924.75}, 0},
      {"objTarnelChar", {161, 273, 329}, 155},
      {"objLogoMain", {455.25, 607, 682.875}, 422},
  };
  for (int d = 0; d < 3; ++d) {
    MenuGame m(kDisplays[d]);
    m.bootInto("MenuPrincipal");
    m.step();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(kDisplays[d].width));
      const engine::Instance* i = named(m, c.kind);
      ASSERT_NE(i, nullptr);
      EXPECT_DOUBLE_EQ(i->x, c.x[d]);
      EXPECT_EQ(i->y, c.y);
    }
  }
}

TEST(MainMenu, PlayAndOptionsClickAndLeadOn) {
  const std::pair<const char*, const char*> cases[] = {{"objPlay", "MenuMundos"},
                                                       {"objSettings", "MenuOptions"}};
  for (const auto& [button, room] : cases) {
    SCOPED_TRACE(button);
    MenuGame m;
    m.bootInto("MenuPrincipal");
    m.step();
    m.tapOn(named(m, button));
    EXPECT_EQ(m.clicks(), 1);
    EXPECT_EQ(m.roomName(), room) << "at once, no transition";
  }
}

TEST(MainMenu, LinksOpenTheConfiguredPagesWithoutASound) {
  // The platform the game runs on, the button, and the key of the page it opens ("" for
  // nothing opened).
  struct Case {
    const char* os;
    const char* button;
    const char* key;
  };
  const Case cases[] = {
      {"linux", "objFB", "social"},
      {"ios", "objTwitter", "microblog"},
      {"android", "objSite", "site"},
      {"android", "objMoreGames", "moregames_android"},
      {"ios", "objMoreGames", "moregames_ios"},
      {"windowsphone", "objMoreGames", "moregames_windowsphone"},
      {"linux", "objMoreGames", ""},
      {"tizen", "objMoreGames", ""},
      {"windows", "objMoreGames", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " on " + c.os);
    MenuGame m;
    // Set before the room starts, since what the room holds can depend on the platform, as the
    // exit tab does.
    m.h.backend.platform.os = c.os;
    m.bootInto("MenuPrincipal");
    m.step();
    m.tapOn(named(m, c.button));
    const std::string key = c.key;
    // Platforms without a store page of their own open nothing at all, not some default page.
    if (key.empty()) {
      EXPECT_TRUE(m.urls().empty());
    } else {
      ASSERT_EQ(m.urls().size(), 1u);
      EXPECT_EQ(m.urls()[0], config::value("Links", key));
      // Searching backwards from position 0 can match only at the very start, so this is a test
      // for the prefix.
      EXPECT_EQ(m.urls()[0].rfind("https://", 0), 0u) << "the shipped endpoint is a web page";
    }
    EXPECT_EQ(m.clicks(), 0);
    EXPECT_EQ(m.roomName(), "MenuPrincipal") << "the game stays in the main menu";
  }
}

TEST(MainMenu, OnlyAWebAddressIsEverOpened) {
  MenuGame m;
  // Each entry is refused for a reason of its own: a plain http page, a script instead of an
  // address, a scheme with nothing after it, and a space inside the address.
  ConfigFile file(m.h.dataDir,
                  "[Links]\n"
                  "social=http://plain.example/page\n"
                  "microblog=javascript:alert(1)\n"
                  "site=https://\n"
                  "moregames_android=https://store.example/dev page\n");
  m.h.backend.platform.os = "android";
  m.bootInto("MenuPrincipal");
  m.step();
  for (const char* button : {"objFB", "objTwitter", "objSite", "objMoreGames"}) {
    m.tapOn(named(m, button));
    m.step();
  }
  EXPECT_TRUE(m.urls().empty());
  // The file is replaced while the menu is open and the next taps follow it, so addresses are
  // looked up at the tap and not kept from the room start.
  spit(m.h.dataDir + "/services.ini",
       "[Links]\nsite=https://www.tarnel.example/x\nsocial=HTTPS://Social.Example/tarnel\n");
  m.tapOn(named(m, "objSite"));
  m.step();
  m.tapOn(named(m, "objFB"));
  ASSERT_EQ(m.urls().size(), 2u);
  EXPECT_EQ(m.urls()[0], "https://www.tarnel.example/x");
  // The address is passed on as it was written, capitals included; only the check ignores case.
  EXPECT_EQ(m.urls()[1], "HTTPS://Social.Example/tarnel") << "the scheme is case-blind";
}

TEST(MainMenu, ARefusedLinkIsToldInOneLine) {
  MenuGame m;
  // The long tail forces the message to be cut. The file leaves out the social key, so the second
  // tap gives the other message.
  ConfigFile file(m.h.dataDir,
                  "[Links]\nmicroblog=javascript:alert(1)" + std::string(200, 'x') + "\n");
  m.bootInto("MenuPrincipal");
  m.step();
  // Capturing starts after the room is up, so only what the two taps print is compared.
  testing::internal::CaptureStderr();
  m.tapOn(named(m, "objTwitter"));
  m.step();
  m.tapOn(named(m, "objFB"));
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string where = config::path();
  // The quoted address stops after 48 characters: the 19 up to the closing bracket and 29 of the
  // 200 x, followed by dots. Comparing the whole text also proves that nothing else was printed.
  EXPECT_EQ(said, "tarnel: link \"microblog\" of " + where +
                      " not opened: it is not an https:// address (\"javascript:alert(1)" +
                      std::string(29, 'x') + "...\")\n" + "tarnel: link \"social\" of " + where +
                      " not opened: no address is configured\n");
  EXPECT_TRUE(m.urls().empty());
}

TEST(MainMenu, TheExitTabEndsTheGameExceptOnIos) {
  for (const char* os : {"android", "ios", "windowsphone", "tizen", "windows", "linux"}) {
    SCOPED_TRACE(os);
    for (const Display& d : {kNarrow, kWide}) {
      MenuGame m(d);
      m.h.backend.platform.os = os;
      m.bootInto("MenuPrincipal");
      m.step();
      auto* tab = m.first<objExitGame>();
      if (std::string(os) == "ios") {
        EXPECT_EQ(tab, nullptr);
        continue;
      }
      ASSERT_NE(tab, nullptr);
      // Drawn like the bar's pause button: 62 × 72 scaled, from the top edge.
      const double s = d.width / 896;
      const auto pic = m.drawn("sprtExitGame");
      ASSERT_EQ(pic.size(), 1u);
      EXPECT_DOUBLE_EQ(pic[0].w, 62 * s);
      EXPECT_DOUBLE_EQ(pic[0].h, 72 * s);
      // At W = 672 the tab ends at 616.5 + 46.5 = 663, at 1008 at 924.75 + 69.75 = 994.5.
      EXPECT_LE(pic[0].x + pic[0].w, d.width) << "the tab stays on the screen";
      // Just inside the right and lower edges as drawn. On the wide screen 60 * s is 67.5, beyond
      // the unscaled 62, so the touch area has to grow with the picture.
      m.tap(tab->x + 60 * s, 70 * s);
      EXPECT_TRUE(m.h.backend.platform.ended);
      EXPECT_EQ(m.clicks(), 0);
    }
  }
}

TEST(MainMenu, TheLogoRipplesForThirtyFramesAndRestsForAHundredAndTwenty) {
  MenuGame m;
  m.bootInto("MenuPrincipal");
  auto* logo = m.first<objLogoMain>();
  ASSERT_NE(logo, nullptr);
  // Frame k after the room started: is the logo moving?
  std::vector<bool> moving;
  std::vector<double> shown;
  // 330 frames cover two full cycles of 150 and the third ripple.
  for (int k = 1; k <= 330; ++k) {
    m.step();
    moving.push_back(logo->imageSpeed != 0);
    shown.push_back(logo->imageIndex);
  }
  for (int k = 1; k <= 330; ++k) {
    // Counting starts at frame 1, so the first ripple shows as frames 1 to 29 and the later ones
    // as 150 to 179 and 300 to 329. Frame k is stored at k - 1.
    const int inCycle = k % 150;
    const bool expected = inCycle < 30;
    EXPECT_EQ(moving[k - 1], expected) << "frame " << k;
  }
  // Resting, it holds one picture; moving, it goes half a picture a frame.
  EXPECT_EQ(shown[100], shown[140]);
  EXPECT_DOUBLE_EQ(shown[160] - shown[159], 0.5);
  auto* hero = m.first<objTarnelChar>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->imageSpeed, 0.5);
}

TEST(MainMenu, EveryEntryStartsTheLogoAfresh) {
  MenuGame m;
  m.bootInto("MenuPrincipal");
  // Frame 100 lies in the rest after the first ripple, so a logo that carried on from there would
  // not show the values expected below.
  m.step(100);
  m.tapOn(named(m, "objSettings"));
  m.back();
  m.step();
  ASSERT_EQ(m.roomName(), "MenuPrincipal");
  // Fetched only after the return, because the room was left and started again in between.
  auto* logo = m.first<objLogoMain>();
  EXPECT_EQ(logo->imageIndex, 0);
  // A full 30 frames on the timer: the new visit begins with a whole ripple.
  EXPECT_EQ(logo->alarm[objLogoMain::kTimer], 30);
}
