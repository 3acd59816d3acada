// The menu shell: where the back key and the back button lead from every menu room, the
// backdrops, the dark veil, drag scrolling of the tall rooms, the corner buttons that
// stay put while the view scrolls, and the world-1 intro's way into the first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/rooms.h"
#include "core/transitions.h"
#include "menus/shell.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

namespace {

// The back table as a player meets it: where the key and the button lead ("" no room
// change, "end" the game ends), and whether the room shows the button at all.
struct BackCase {
  const char* room;
  const char* key;
  const char* button;
  bool hasButton;
};
const BackCase kBack[] = {
    {"MenuPrincipal", "end", "", false},
    {"MenuMundos", "MenuPrincipal", "MenuPrincipal", true},
    {"MenuOptions", "MenuPrincipal", "MenuPrincipal", true},
    {"MenuM1", "MenuMundos", "MenuMundos", true},
    {"MenuM2", "MenuMundos", "MenuMundos", true},
    {"MenuM3", "MenuMundos", "MenuMundos", true},
    {"MenuM4", "MenuMundos", "MenuMundos", true},
    {"MenuUC", "MenuMundos", "MenuMundos", true},
    {"MenuCredits", "MenuOptions", "MenuOptions", true},
    {"MenuHTP", "MenuOptions", "MenuOptions", true},
    {"MenuAchievements", "MenuOptions", "MenuOptions", true},
    {"MenuM1Intro", "MenuM1", "", false},
};

}  // namespace

// Every room of the game is a level, the start-up room or a screen of the table, and
// every back of the table leads to a screen: a new menu room cannot be left out of it.
TEST(MenuScreens, TheTableNamesEveryRoomThatIsNoLevelAndLeadsOnlyToScreens) {
  std::set<std::string> files;
  for (const auto& e :
       std::filesystem::directory_iterator(std::string(TARNEL_ASSETS_DIR) + "/rooms"))
    if (e.path().extension() == ".tmx") files.insert(e.path().stem().string());
  for (const std::string& f : files) {
    const RoomKind kind = roomKind(f);
    if (f == "Init") {
      EXPECT_EQ(kind, RoomKind::Other);
    } else {
      EXPECT_NE(kind, RoomKind::Other) << f << " is neither a level nor in the screen table";
    }
  }
  for (const Screen& s : screens()) {
    const std::string name(s.name);
    EXPECT_TRUE(files.count(name)) << name << " is in the table but has no map";
    for (std::string_view to : {s.backKey, s.backButton}) {
      if (!to.empty()) {
        EXPECT_NE(screen(to), nullptr) << name << " leads back to " << to;
      }
    }
    EXPECT_EQ(s.kind == RoomKind::LevelSelect || s.kind == RoomKind::Intro, s.world != 0) << name;
  }
  EXPECT_EQ(roomKind("M3L7"), RoomKind::Level);
  EXPECT_EQ(roomKind("MenuM1Intro"), RoomKind::Intro);
  EXPECT_TRUE(isMenuRoom("MenuM1Intro"));
  EXPECT_FALSE(isMenuRoom("Orvane"));
}

TEST(MenuBack, TheBackKeyLeadsWhereTheTableSaysAndPlaysNothing) {
  for (const BackCase& c : kBack) {
    SCOPED_TRACE(c.room);
    MenuGame m;
    m.bootInto(c.room);
    m.step(3);
    const int clicks = m.clicks();
    m.back();
    m.step();
    const std::string key = c.key;
    if (key == "end") {
      EXPECT_TRUE(m.h.backend.platform.ended);
      EXPECT_EQ(m.roomName(), c.room);
    } else {
      EXPECT_FALSE(m.h.backend.platform.ended);
      EXPECT_EQ(m.roomName(), key);
    }
    EXPECT_EQ(m.clicks(), clicks) << "the back key is silent";
  }
}

TEST(MenuBack, TheBackButtonClicksAndLeadsWhereTheTableSays) {
  for (const BackCase& c : kBack) {
    SCOPED_TRACE(c.room);
    MenuGame m;
    m.bootInto(c.room);
    m.step();
    if (!c.hasButton) {
      EXPECT_EQ(m.count<objBackButtonTop>(), 0);
      continue;
    }
    const int clicks = m.clicks();
    m.tapOn<objBackButtonTop>();
    EXPECT_EQ(m.clicks(), clicks + 1);
    EXPECT_EQ(m.roomName(), c.button);
  }
}

TEST(MenuBack, TheButtonOnlyClicksWhereItsColumnHasNoRoom) {
  // The rooms whose column says "no room change": a button placed there clicks and stays.
  for (const char* room : {"MenuPrincipal", "MenuM1Intro"}) {
    SCOPED_TRACE(room);
    MenuGame m;
    m.bootInto(room);
    auto* b = m.rm().create<objBackButtonTop>(0, 0);
    m.tapOn(b);
    EXPECT_EQ(m.clicks(), 1);
    EXPECT_EQ(m.roomName(), room);
    EXPECT_FALSE(m.h.backend.platform.ended);
  }
}

TEST(MenuBack, RulesActWhileALevelIsOnItsWay) {
  // A card's transition is under way; the back key and the button still leave at once,
  // the level is never entered and the overlay ends itself over the world select.
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "key" : "button");
    MenuGame m;
    m.bootInto("MenuM1");
    m.step();
    m.tapOn(m.rm().first(*engine::Kind::byName("objLevel2")));
    ASSERT_EQ(m.count<objDeathTransition>(), 1);
    m.step(10);
    if (byKey) {
      m.back();
      m.step();
    } else {
      m.tapOn<objBackButtonTop>();
    }
    EXPECT_EQ(m.roomName(), "MenuMundos");
    EXPECT_EQ(m.count<objDeathTransition>(), 1) << "the overlay plays on";
    m.step(60);
    EXPECT_EQ(m.roomName(), "MenuMundos");
    EXPECT_EQ(m.count<objDeathTransition>(), 0) << "and ends itself";
  }
}

// ---- backdrops -------------------------------------------------------------------------

TEST(MenuBackdrop, HalvesMeetAtTheScreensCentreOnEveryWidth) {
  const std::pair<const char*, const char*> rooms[] = {{"MenuPrincipal", "backMainMenu"},
                                                       {"MenuOptions", "backOptions"},
                                                       {"MenuAchievements", "backAchievements"},
                                                       {"MenuCredits", "backCredits"},
                                                       {"MenuMundos", "backMenuMundos"}};
  for (const Display& d : kDisplays) {
    for (const auto& [room, base] : rooms) {
      SCOPED_TRACE(std::string(room) + " at " + std::to_string(d.width));
      MenuGame m(d);
      m.bootInto(room);
      m.step();
      const auto left = m.drawn(std::string(base) + "1");
      const auto right = m.drawn(std::string(base) + "2");
      ASSERT_EQ(left.size(), 1u);
      ASSERT_EQ(right.size(), 1u);
      // The left one ends at the centre and the right one starts there, and between
      // them they cover the screen.
      EXPECT_EQ(left[0].x + left[0].sprite->width, d.width / 2);
      EXPECT_EQ(right[0].x, d.width / 2);
      EXPECT_LE(left[0].x, 0);
      EXPECT_GE(right[0].x + right[0].sprite->width, d.width);
      EXPECT_EQ(left[0].y, 0);
      EXPECT_EQ(right[0].y, 0);
      // Wider screens get the night the halves fade into beyond their outer edges.
      int fills = 0;
      for (const auto& c : m.h.backend.graphics.last.commands)
        if (c.type == engine::DrawCommand::Rect && c.x <= 0 && c.x2 >= d.width && c.y <= 0 &&
            c.y2 >= 504 && !c.outline)
          ++fills;
      EXPECT_EQ(fills, d.width > 896 ? 1 : 0);
    }
  }
}

TEST(MenuBackdrop, LevelSelectHeadersStretchWithTheWidth) {
  for (const Display& d : kDisplays) {
    for (int w = 1; w <= 4; ++w) {
      const std::string room = "MenuM" + std::to_string(w);
      SCOPED_TRACE(room + " at " + std::to_string(d.width));
      MenuGame m(d);
      m.bootInto(room);
      m.step();
      const double s = d.width / 896;
      const auto top = m.drawn("sprtHeaderTop");
      const auto name = m.drawn("sprtHeaderName");
      ASSERT_EQ(top.size(), 1u);
      ASSERT_EQ(name.size(), 1u);
      EXPECT_EQ(top[0].type, engine::DrawCommand::SpriteStretched);
      EXPECT_EQ(top[0].frame, w - 1);
      EXPECT_EQ(top[0].x, 0);
      EXPECT_EQ(top[0].y, 0);
      EXPECT_DOUBLE_EQ(top[0].w, d.width);
      EXPECT_DOUBLE_EQ(top[0].h, 124 * s);
      EXPECT_EQ(name[0].frame, w - 1);
      EXPECT_DOUBLE_EQ(name[0].x, 82 * s);
      EXPECT_EQ(name[0].y, 20);
      EXPECT_DOUBLE_EQ(name[0].w, 404 * s);
      EXPECT_DOUBLE_EQ(name[0].h, 56 * s);
    }
  }
}

TEST(MenuBackdrop, TheComingSoonPanelAndTheAchievementsTitleStandMidScreen) {
  for (const Display& d : kDisplays) {
    SCOPED_TRACE(d.width);
    MenuGame m(d);
    m.bootInto("MenuUC");
    m.step();
    const auto uc = m.drawn("backUC");
    ASSERT_EQ(uc.size(), 1u);
    EXPECT_EQ(uc[0].x, d.width / 2 - 256);
    EXPECT_EQ(uc[0].y, 0);
    m.enter("MenuAchievements");
    m.step();
    const auto title = m.drawn("sprtAchievementsT");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x, d.width / 2);
    EXPECT_EQ(title[0].y, 50);
  }
}

TEST(MenuBackdrop, TheDarkVeilCoversTheViewOnlyOnTheSecondaryScreens) {
  // The game's rooms as they are laid out: the veil over how-to-play, the achievements,
  // the intro and the coming-soon screen, nowhere else (the credits are their backdrop).
  for (const std::string& room : menuRooms()) {
    SCOPED_TRACE(room);
    MenuGame m(kWide);
    m.bootInto(room);
    m.step();
    const auto veil = m.drawn("backDark");
    const bool wanted = room == "MenuHTP" || room == "MenuAchievements" || room == "MenuM1Intro" ||
                        room == "MenuUC";
    ASSERT_EQ(veil.size(), wanted ? 1u : 0u);
    if (wanted) {
      EXPECT_EQ(veil[0].x, 0);
      EXPECT_EQ(veil[0].y, 0);
      EXPECT_EQ(veil[0].w, 1008);
      EXPECT_EQ(veil[0].h, 504);
    }
  }
}

TEST(MenuBackdrop, TheVeilRefusesTheMainScreensWhereverItIsPlaced) {
  const std::pair<const char*, bool> rooms[] = {{"MenuPrincipal", false}, {"MenuOptions", false},
                                                {"MenuMundos", false},    {"MenuM1", false},
                                                {"MenuM2", false},        {"MenuM3", false},
                                                {"MenuM4", false},        {"MenuCredits", true},
                                                {"MenuUC", true},         {"Orvane", true}};
  for (const auto& [room, shows] : rooms) {
    SCOPED_TRACE(room);
    MenuGame m;
    m.boot();
    m.h.addRoom(room, MapBuilder(28, 16).object("objDark", 0, 0));
    m.enter(room);
    m.step();
    EXPECT_EQ(m.drawn("backDark").size(), shows ? 1u : 0u);
  }
}

// ---- drag scrolling --------------------------------------------------------------------

namespace {

// A finger on the screen of a scrolling room, moved in display pixels.
struct Drag {
  MenuGame& m;
  double x = 300;
  void down(double y) {
    m.h.press(x, y);
    m.step();
  }
  void moveTo(double y) {
    m.h.press(x, y);
    m.step();
  }
  void up() {
    m.h.release();
    m.step();
  }
  double top() { return m.rm().view().y; }
};

}  // namespace

TEST(MenuScroll, AFlickGlidesOnByItsMomentumRunningOut) {
  // The last held frame moved the finger 10 pixels down (or up): momentum ±5, then a
  // glide of 5 + 4 + 3 + 2 + 1 units over five frames.
  for (const double dy : {10.0, -10.0}) {
    SCOPED_TRACE(dy);
    MenuGame m;
    m.bootInto("MenuHTP");
    m.rm().view().y = 600;
    Drag f{m};
    f.down(300);
    f.moveTo(300 + dy);
    EXPECT_EQ(f.top(), 600 - dy);
    EXPECT_EQ(m.first<objScroll>()->momentum, dy / 2);
    f.up();
    EXPECT_EQ(f.top(), 600 - dy) << "the release frame does not glide yet";
    const double glide[] = {5, 9, 12, 14, 15, 15, 15};
    for (double g : glide) {
      m.step();
      EXPECT_EQ(f.top(), 600 - dy - (dy > 0 ? g : -g));
    }
    EXPECT_EQ(m.first<objScroll>()->momentum, 0);
  }
}

TEST(MenuScroll, AFingerHeldStillBeforeLiftingLeavesNoGlide) {
  MenuGame m;
  m.bootInto("MenuM1Intro");
  m.rm().view().y = 1000;
  Drag f{m};
  f.down(200);
  f.moveTo(160);
  f.moveTo(160);
  EXPECT_EQ(f.top(), 1040);
  f.up();
  m.step(5);
  EXPECT_EQ(f.top(), 1040);
}

TEST(MenuScroll, TheViewNeverLeavesTheRoom) {
  // Room, where the view starts, the finger's travel per frame over three frames, and
  // where the view ends after the drag and after the glide.
  struct Case {
    const char* room;
    double start, step, afterDrag, afterGlide;
  };
  const Case cases[] = {
      {"MenuHTP", 0, 20, 0, 0},                    // dragging down at the top
      {"MenuHTP", 25, 10, 0, 0},                   // reaching the top while dragging
      {"MenuHTP", 1032, -20, 1032, 1032},          // dragging up at the foot (1536 − 504)
      {"MenuHTP", 1000, -30, 1032, 1032},          // the foot reached, the glide stops there
      {"MenuM1Intro", 2500, -40, 2568, 2568},      // 3072 − 504
      {"MenuAchievements", 20, 6, 2, 0},           // the glide runs into the top
      {"MenuAchievements", 1290, -8, 1314, 1320},  // and into the foot, 1824 − 504
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " from " + std::to_string(c.start));
    MenuGame m;
    m.bootInto(c.room);
    m.rm().view().y = c.start;
    Drag f{m};
    f.down(250);
    for (int i = 1; i <= 3; ++i) f.moveTo(250 + c.step * i);
    EXPECT_EQ(f.top(), c.afterDrag);
    f.up();
    m.step(40);
    EXPECT_EQ(f.top(), c.afterGlide);
    EXPECT_GE(f.top(), 0);
    EXPECT_LE(f.top() + 504, m.rm().height());
  }
}

TEST(MenuScroll, TheFingersTravelInPixelsIsTheViewsTravelInUnits) {
  // On a display 1008 pixels high the view is still 504 units high: 10 pixels of finger
  // move the view 10 units, so the picture moves twice as far as the finger.
  MenuGame m(Display{1792, 1008, 896});
  m.bootInto("MenuHTP");
  m.rm().view().y = 500;
  Drag f{m};
  f.down(400);
  f.moveTo(390);
  EXPECT_EQ(f.top(), 510);
}

TEST(MenuScroll, ANewTouchDuringAGlideLetsItGoOnOnceThenDrags) {
  MenuGame m;
  m.bootInto("MenuHTP");
  m.rm().view().y = 600;
  Drag f{m};
  f.down(300);
  f.moveTo(310);
  f.up();
  m.step();
  ASSERT_EQ(f.top(), 585);
  f.down(100);
  EXPECT_EQ(f.top(), 581) << "the glide goes on in the frame the touch comes down";
  f.moveTo(100);
  EXPECT_EQ(f.top(), 581) << "from then on the drag has it";
  m.step(5);
  EXPECT_EQ(f.top(), 581);
  f.moveTo(90);
  EXPECT_EQ(f.top(), 591);
}

TEST(MenuScroll, ADragEndsOnceTheTouchIsGoneEvenWithoutARelease) {
  // A touch down and up within one frame: the drag starts in that frame and the next
  // frame finds no touch held and no release. The drag must end there, or the next
  // touch would be taken as the old finger jumping across the screen.
  MenuGame m;
  m.bootInto("MenuHTP");
  m.rm().view().y = 500;
  m.h.press(300, 100);
  m.h.release();
  m.step();
  ASSERT_EQ(m.first<objScroll>()->scroll, 1);
  m.step();
  EXPECT_EQ(m.first<objScroll>()->scroll, 0);
  EXPECT_EQ(m.first<objScroll>()->prevy, 0);
  m.step(3);
  Drag f{m};
  f.down(400);
  f.moveTo(410);
  EXPECT_EQ(f.top(), 490);
}

TEST(MenuScroll, AnOddStepHalvesAwayFromZero) {
  const std::pair<double, double> cases[] = {{3, 2}, {-3, -2}, {1, 1}, {-1, -1}, {4, 2}};
  for (const auto& [d, momentum] : cases) {
    SCOPED_TRACE(d);
    MenuGame m;
    m.bootInto("MenuHTP");
    m.rm().view().y = 500;
    Drag f{m};
    f.down(300);
    f.moveTo(300 + d);
    EXPECT_EQ(m.first<objScroll>()->momentum, momentum);
  }
}

TEST(MenuScroll, CornerButtonsStayInTheirCornersWhileTheViewScrolls) {
  for (const Display& d : kDisplays) {
    SCOPED_TRACE(d.width);
    const double s = d.width / 896;
    for (const char* room : {"MenuHTP", "MenuAchievements"}) {
      MenuGame m(d);
      m.bootInto(room);
      m.rm().view().y = 300;
      Drag f{m};
      f.down(300);
      f.moveTo(300 - 37 * m.h.backend.platform.height / 504.0);
      const double top = f.top();
      ASSERT_GT(top, 300) << room;
      const auto arrow = m.drawn("sprtBackButton");
      ASSERT_EQ(arrow.size(), 1u) << room;
      EXPECT_EQ(arrow[0].x, 10) << room;
      EXPECT_EQ(arrow[0].y, top) << room << ": drawn where the view is in this frame";
      EXPECT_DOUBLE_EQ(arrow[0].w, 62 * s) << room;
      EXPECT_DOUBLE_EQ(arrow[0].h, 72 * s) << room;
      f.up();
      // A tap in the corner of the screen takes the player back.
      m.tap(10 + 60 * s, top + 70 * s);
      EXPECT_EQ(m.roomName(), "MenuOptions") << room;
    }
    MenuGame m(d);
    m.bootInto("MenuM1Intro");
    m.rm().view().y = 1200;
    Drag f{m};
    f.down(300);
    f.moveTo(250);
    const auto skip = m.drawn("sprtM1IntroSkip");
    ASSERT_EQ(skip.size(), 1u);
    EXPECT_DOUBLE_EQ(skip[0].x, 650 * s);
    EXPECT_EQ(skip[0].y, f.top() + 464);
  }
}

TEST(MenuScroll, ThePanelsStandDownTheMiddleOfTheRoom) {
  for (const Display& d : kDisplays) {
    SCOPED_TRACE(d.width);
    struct Case {
      const char* room;
      const char* base;
      int panels;
    };
    for (const Case& c : {Case{"MenuHTP", "backHTP", 3}, Case{"MenuM1Intro", "backM1Intro", 6}}) {
      MenuGame m(d);
      m.bootInto(c.room);
      m.rm().view().y = 512;
      m.step();
      for (int i = 1; i <= c.panels; ++i) {
        const auto p = m.drawn(c.base + std::to_string(i));
        ASSERT_EQ(p.size(), 1u) << c.room << " panel " << i;
        EXPECT_EQ(p[0].x, d.width / 2 - 256);
        EXPECT_EQ(p[0].y, 512 * (i - 1));
      }
      EXPECT_GE(m.rm().height(), 512.0 * c.panels) << c.room << " holds its panels";
    }
  }
}

// ---- the world-1 intro -----------------------------------------------------------------

TEST(MenuIntro, ItsButtonLeadsIntoTheFirstLevelBehindTheTransition) {
  MenuGame m;
  m.bootInto("MenuM1Intro");
  m.step(3);
  m.tapOn<objM1IntroSkip>();
  EXPECT_EQ(m.clicks(), 1);
  ASSERT_EQ(m.count<objDeathTransition>(), 1);
  EXPECT_EQ(m.first<objDeathTransition>()->sprite()->name, "sprtM1Transition");
  m.step(5);
  m.tapOn<objM1IntroSkip>();  // frame 6: a second tap changes nothing
  EXPECT_EQ(m.clicks(), 1);
  EXPECT_EQ(m.count<objDeathTransition>(), 1);
  m.step(27);
  EXPECT_EQ(m.roomName(), "MenuM1Intro") << "frame 33";
  m.step();
  EXPECT_EQ(m.roomName(), "M1L1") << "frame 34";
  EXPECT_EQ(m.count<objDeathTransition>(), 1) << "the overlay came along";
}

TEST(MenuIntro, TheBackKeyReturnsToTheLevelSelectEvenAfterTheTap) {
  MenuGame m;
  m.bootInto("MenuM1Intro");
  m.step();
  m.tapOn<objM1IntroSkip>();
  m.step(20);
  m.back();
  m.step();
  EXPECT_EQ(m.roomName(), "MenuM1");
  EXPECT_EQ(m.clicks(), 1) << "the key plays nothing";
  m.step(40);
  EXPECT_EQ(m.roomName(), "MenuM1") << "the level is not entered";
  EXPECT_EQ(m.count<objDeathTransition>(), 0) << "the overlay ended itself";
}

TEST(MenuScroll, TheBackdropFollowsTheViewAndTheTitleScrollsAway) {
  MenuGame m;
  m.bootInto("MenuAchievements");
  m.rm().view().y = 300;
  m.step();
  for (const char* half : {"backAchievements1", "backAchievements2"}) {
    const auto pic = m.drawn(half);
    ASSERT_EQ(pic.size(), 1u) << half;
    EXPECT_EQ(pic[0].y, 300) << half << " hangs from the view's top";
  }
  const auto title = m.drawn("sprtAchievementsT");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].y, 50) << "the title stays with the list, above the view now";
}

TEST(MenuScroll, EveryVisitStartsAtTheTopWithNoGlide) {
  MenuGame m;
  m.bootInto("MenuAchievements");
  m.rm().view().y = 600;
  Drag f{m};
  f.down(300);
  f.moveTo(280);
  f.up();
  ASSERT_NE(m.first<objScroll>()->momentum, 0);
  m.back();
  m.step();
  ASSERT_EQ(m.roomName(), "MenuOptions");
  m.step();
  m.tapOn(m.rm().first(*engine::Kind::byName("objAchievements")));
  ASSERT_EQ(m.roomName(), "MenuAchievements");
  EXPECT_EQ(m.rm().view().y, 0);
  m.step(5);
  EXPECT_EQ(m.rm().view().y, 0);
  EXPECT_EQ(m.first<objScroll>()->momentum, 0);
}

TEST(MenuBackdrop, TheButtonsFramesStandWhereTheirButtonsAreOnEveryWidth) {
  for (const Display& d : kDisplays) {
    SCOPED_TRACE(d.width);
    MenuGame m(d);
    m.bootInto("MenuPrincipal");
    m.step();
    const auto frame = m.drawn("sprtMenuFrameMain");
    ASSERT_EQ(frame.size(), 1u);
    // Every button of the column and of the row of links lies inside it.
    for (const char* button : {"sprtPlay", "sprtSettings", "sprtFB", "sprtTwitter", "sprtSite"}) {
      const auto b = m.drawn(button);
      ASSERT_EQ(b.size(), 1u) << button;
      const engine::Sprite& s = *b[0].sprite;
      EXPECT_GE(b[0].x - s.xorigin, frame[0].x) << button;
      EXPECT_LE(b[0].x - s.xorigin + s.width, frame[0].x + frame[0].w) << button;
      EXPECT_GE(b[0].y - s.yorigin, frame[0].y) << button;
      EXPECT_LE(b[0].y - s.yorigin + s.height, frame[0].y + frame[0].h) << button;
    }
    EXPECT_LE(frame[0].x + frame[0].w, d.width) << "inside the screen";

    MenuGame o(d);
    o.bootInto("MenuOptions");
    o.step();
    const auto panel = o.drawn("sprtMenuFrameOptions");
    const auto sound = o.drawn("sprtSound");
    ASSERT_EQ(panel.size(), 1u);
    ASSERT_EQ(sound.size(), 1u);
    EXPECT_EQ(panel[0].x, sound[0].x) << "on the buttons' column";
    EXPECT_LE(panel[0].x + panel[0].sprite->width / 2, d.width);
  }
}
