// The level selects: where the thirty cards stand and how big they are drawn, the stars
// they show from the progress file, and the ways into the levels: straight to the intro
// for level 1 of world 1, behind the room transition for every other card.
#include <gtest/gtest.h>

#include "core/transitions.h"
#include "menus/level_select.h"
#include "menus/shell.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

namespace {

// The number must be that of a known objLevel kind, since the lookup is dereferenced. The result
// is null if the room holds no such card.
LevelCard* card(MenuGame& m, int n) {
  return dynamic_cast<LevelCard*>(
      m.rm().first(*engine::Kind::byName("objLevel" + std::to_string(n))));
}

}  // namespace

TEST(LevelSelect, CardsStandInThreeRowsOfTenAndScaleWithTheWidth) {
  struct Case {
    int n;
    double x[3];  // W = 672, 896, 1008
    double y;
  };
  // Across, everything scales with W / 896: at 896 the cards start at 12 and stand 88 apart, so
  // card 10 is at 12 + 9 * 88 = 804, and at 672 that becomes 804 * 0.75 = 603. The rows stay 111.5
  // apart on every width.
  const Case cases[] = {
      {1, {9, 12, 13.5}, 129.5},      {2, {75, 100, 112.5}, 129.5},
      {10, {603, 804, 904.5}, 129.5}, {11, {9, 12, 13.5}, 241},
      {20, {603, 804, 904.5}, 241},   {21, {9, 12, 13.5}, 352.5},
      {25, {273, 364, 409.5}, 352.5}, {30, {603, 804, 904.5}, 352.5},
  };
  // The side is 62 at W = 896, times 0.75 on the narrow screen and 1.125 on the wide one. The
  // order must match kDisplays and the x columns above.
  const double side[3] = {46.5, 62, 69.75};
  for (int d = 0; d < 3; ++d) {
    for (int w : {1, 3}) {
      MenuGame m(kDisplays[d]);
      m.bootInto("MenuM" + std::to_string(w));
      m.step();
      const auto cards = m.drawn("sprtNiveisCity");
      ASSERT_EQ(cards.size(), 30u);
      for (const Case& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.n) + " at " + std::to_string(kDisplays[d].width));
        LevelCard* k = card(m, c.n);
        ASSERT_NE(k, nullptr);
        EXPECT_DOUBLE_EQ(k->x, c.x[d]);
        EXPECT_EQ(k->y, c.y);
        // The pictures are drawn in level order, so card n is entry n - 1.
        const engine::DrawCommand& pic = cards[c.n - 1];
        EXPECT_EQ(pic.frame, c.n) << "card n shows the number n";
        EXPECT_DOUBLE_EQ(pic.x, c.x[d]);
        EXPECT_DOUBLE_EQ(pic.w, side[d]);
        EXPECT_DOUBLE_EQ(pic.h, side[d]);
        const engine::Box b = k->touchArea();
        EXPECT_DOUBLE_EQ(b.right - b.left, side[d]) << "touched where it is drawn";
        EXPECT_DOUBLE_EQ(b.bottom - b.top, side[d]);
      }
    }
  }
}

TEST(LevelSelect, ATapJustInsideTheDrawnCardCounts) {
  // On a wide screen the card is drawn larger than its picture; on a narrow one smaller.
  struct Case {
    Display d;
    double dx;  // from the card's left edge
    bool enters;
  };
  // A card 69.75 wide (W = 1008) takes a tap at 68 and not at 71; one 46.5 wide (W = 672) takes 45
  // and not 50. With the unscaled 62 as touch area, 68 would miss and 50 would hit.
  const Case cases[] = {
      {kWide, 68, true}, {kWide, 71, false}, {kNarrow, 45, true}, {kNarrow, 50, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.d.width) + " +" + std::to_string(c.dx));
    MenuGame m(c.d);
    m.bootInto("MenuM1");
    m.step();
    // Card 2 rather than card 1, which in world 1 opens the intro without the transition that is
    // counted here.
    LevelCard* k = card(m, 2);
    m.tap(k->x + c.dx, k->y + 10);
    EXPECT_EQ(m.count<objDeathTransition>(), c.enters ? 1 : 0);
  }
}

TEST(LevelSelect, CardsShowTheStarsOfTheProgressFile) {
  // Stars of levels 1, 2, 3, 4, 5 and 30 of world 2, and stars of world 1 that must not
  // show in world 2.
  MenuGame m;
  // Written before the room starts, because the cards read the file only then. Only a value of
  // exactly 1 earns a star: level 4 has 2.5, -1 and 1 and shows one. The complete key adds nothing
  // to level 3, and level 7 shows none because its key carries the prefix of world 1.
  m.progressFile(
      "[M2L1]\nm2l1a=1\n"
      "[M2L2]\nm2l2a=1\nm2l2c=1\n"
      "[M2L3]\nm2l3a=1\nm2l3b=1\nm2l3c=1\ncomplete=1\n"
      "[M2L4]\nm2l4a=2.5\nm2l4b=-1\nm2l4c=1\n"
      "[M2L5]\nm2l5b=0\n"
      "[M2L30]\nm2l30b=1\n"
      "[M1L6]\nm1l6a=1\nm1l6b=1\nm1l6c=1\n"
      "[M2L7]\nm1l7a=1\n");
  m.bootInto("MenuM2");
  m.step();
  const auto stars = m.drawn("sprtStars");
  ASSERT_EQ(stars.size(), 30u);
  const std::map<int, int> expected = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {30, 1}};
  for (int n = 1; n <= 30; ++n) {
    // Levels missing from the map must show frame 0, so stray stars on any of the other cards fail
    // as well.
    auto it = expected.find(n);
    const int frame = it == expected.end() ? 0 : it->second;
    EXPECT_EQ(stars[n - 1].frame, frame) << "level " << n;
    EXPECT_EQ(card(m, n)->starstotal, frame) << "level " << n;
    EXPECT_DOUBLE_EQ(stars[n - 1].x, card(m, n)->x) << "over its card";
  }
}

TEST(LevelSelect, WithoutAProgressFileEveryCardShowsNoStar) {
  MenuGame m;
  m.bootInto("MenuM4");
  m.step();
  const auto stars = m.drawn("sprtStars");
  // A card without stars still draws its overlay, with frame 0, so there are thirty and not none.
  ASSERT_EQ(stars.size(), 30u);
  for (const auto& s : stars) EXPECT_EQ(s.frame, 0);
}

TEST(LevelSelect, TheOverlayHasAPictureOnlyForNoneToThreeStars) {
  // A sum that is not a whole number from 0 to 3 gives -1 instead of being rounded: 2.9999 does
  // not become 3.
  const std::pair<double, int> cases[] = {{0, 0},   {1, 1},  {2, 2},    {3, 3},
                                          {-1, -1}, {4, -1}, {1.5, -1}, {2.9999, -1}};
  for (const auto& [sum, frame] : cases) EXPECT_EQ(LevelCard::overlayFrame(sum), frame) << sum;
}

TEST(LevelSelect, StarsEarnedInALevelShowAtTheNextVisit) {
  MenuGame m;
  m.bootInto("MenuM1");
  m.step();
  EXPECT_EQ(card(m, 7)->starstotal, 0);
  // The file changes while the room is open. The cards keep their old totals until the room is
  // left and entered again.
  m.progressFile("[M1L7]\nm1l7a=1\nm1l7b=1\n");
  m.step(5);
  EXPECT_EQ(card(m, 7)->starstotal, 0) << "read once, at the room start";
  m.back();
  m.step();
  m.enter("MenuM1");
  m.step();
  EXPECT_EQ(card(m, 7)->starstotal, 2);
}

TEST(LevelSelect, LevelOneOfWorldOneShowsTheIntroAtOnceOnEveryTap) {
  MenuGame m;
  m.bootInto("MenuM1");
  for (int visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    m.step();
    m.tapOn(card(m, 1));
    EXPECT_EQ(m.roomName(), "MenuM1Intro") << "in the frame of the tap";
    // Clicks add up over the visits, one for each tap, so the way back must not click.
    EXPECT_EQ(m.clicks(), visit);
    EXPECT_EQ(m.count<objDeathTransition>(), 0) << "no transition to the intro";
    m.back();
    m.step();
    ASSERT_EQ(m.roomName(), "MenuM1");
  }
}

TEST(LevelSelect, OtherCardsEnterTheirLevelThirtyFourFramesAfterTheTap) {
  struct Case {
    const char* select;
    int n;
    const char* level;
    const char* strip;
  };
  // Card 1 is tested in world 2, where it takes the transition like the rest; only in world 1 does
  // it lead to the intro.
  const Case cases[] = {
      {"MenuM1", 2, "M1L2", "sprtM1Transition"},   {"MenuM1", 15, "M1L15", "sprtM1Transition"},
      {"MenuM1", 30, "M1L30", "sprtM1Transition"}, {"MenuM2", 1, "M2L1", "sprtM2Transition"},
      {"MenuM3", 15, "M3L15", "sprtM3Transition"}, {"MenuM4", 30, "M4L30", "sprtM4Transition"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    MenuGame m;
    m.bootInto(c.select);
    m.step();
    m.tapOn(card(m, c.n));  // frame 0
    EXPECT_EQ(m.clicks(), 1);
    EXPECT_EQ(card(m, c.n)->pressed, 1);
    ASSERT_EQ(m.count<objDeathTransition>(), 1);
    EXPECT_EQ(m.first<objDeathTransition>()->sprite()->name, c.strip);
    // A tap takes a frame itself: 3 steps, the second tap as frame 4 and 29 more steps make 33,
    // the last frame in the level select.
    m.step(3);
    m.tapOn(card(m, c.n));  // a second tap of the same card changes nothing
    EXPECT_EQ(m.clicks(), 1);
    EXPECT_EQ(m.count<objDeathTransition>(), 1);
    m.step(29);
    EXPECT_EQ(m.roomName(), c.select) << "frame 33";
    m.step();
    EXPECT_EQ(m.roomName(), c.level) << "frame 34";
    EXPECT_EQ(m.count<objDeathTransition>(), 1) << "the overlay came along";
  }
}

TEST(LevelSelect, TheFirstCardWhoseTimerRunsOutWins) {
  MenuGame m;
  m.bootInto("MenuM1");
  m.step();
  m.tapOn(card(m, 30));
  // Four steps and the tap put card 2 at frame 5, so its own timer would run out at 39. After 28
  // more steps it is frame 33, and the next one, 34, belongs to card 30.
  m.step(4);
  m.tapOn(card(m, 2));  // its own transition, five frames later
  EXPECT_EQ(m.clicks(), 2);
  EXPECT_EQ(m.count<objDeathTransition>(), 1) << "one overlay at a time";
  m.step(28);
  EXPECT_EQ(m.roomName(), "MenuM1");
  m.step();
  EXPECT_EQ(m.roomName(), "M1L30");
}

TEST(LevelSelect, ACardWhoseLevelIsNotThereYetDoesNothing) {
  MenuGame m;
  m.bootInto("MenuM2");
  m.step();
  // The test means something only while the game has no such room, so this is checked first.
  ASSERT_FALSE(m.h.game->roomExists("M2L9"));
  m.tapOn(card(m, 9));
  EXPECT_EQ(m.clicks(), 0);
  EXPECT_EQ(card(m, 9)->pressed, 0);
  EXPECT_EQ(m.count<objDeathTransition>(), 0);
  // Longer than the 34 frames a transition takes, so a late change of room would be seen too.
  m.step(40);
  EXPECT_EQ(m.roomName(), "MenuM2");
}
