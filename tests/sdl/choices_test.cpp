// Decisions of the SDL backend that need no screen: mixer channels, smooth motion,
// the display size, the platform's names, links, and frames cut out of SVG strips.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/audio.h"
#include "engine/sdl/graphics.h"
#include "engine/sdl/interpolate.h"
#include "engine/sdl/pacing.h"
#include "engine/sdl/platform.h"
#include "engine/sdl/svg.h"
#include "engine/sprite.h"

using namespace engine;
using namespace engine::sdl;

// The expected value is the index of the channel to use, or -1 when the new effect has to be
// dropped.
TEST(ChooseChannel, FreeFirstThenTheLowestOldestNotAboveTheNewPriority) {
  struct Case {
    const char* what;
    std::vector<ChannelState> channels;
    int priority;
    int expected;
  };
  // Each channel reads as busy, priority, age stamp, where a smaller stamp is older. In the second
  // case the lowest priority is 1, held by channels 1 and 2 with stamps 7 and 3, so channel 2 is
  // taken.
  const std::vector<Case> cases = {
      {"a free channel wins", {{true, 1, 1}, {false, 0, 0}, {true, 0, 2}}, 1, 1},
      {"lowest priority, then oldest",
       {{true, 2, 5}, {true, 1, 7}, {true, 1, 3}, {true, 3, 1}},
       2,
       2},
      {"an equal priority gives way, the oldest first", {{true, 2, 9}, {true, 2, 4}}, 2, 1},
      {"everything outranks the new effect", {{true, 3, 1}, {true, 2, 2}}, 1, -1},
      {"the oldest is not taken when it outranks", {{true, 3, 1}, {true, 1, 8}}, 2, 1},
      {"no channels at all", {}, 3, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chooseChannel(c.channels, c.priority), c.expected) << c.what;
}

namespace {
// A command with only the fields that pairing and movement need; a test sets angle, x2 or vertices
// afterwards.
DrawCommand at(uint64_t tag, double x, double y,
               DrawCommand::Type type = DrawCommand::SpriteFrame) {
  DrawCommand c;
  c.type = type;
  c.tag = tag;
  c.x = x;
  c.y = y;
  return c;
}
}  // namespace

// Commands pair by tag and type. The result follows the newer frame's list, so tag 4, gone from b,
// is not drawn, and tag 9, new in b, appears at its own place.
TEST(Interpolate, MovesPairedCommandsPartWayAndLeavesTheRest) {
  Frame a, b;
  a.view = {100, 0, 896, 504};
  b.view = {110, 20, 896, 504};
  a.commands = {at(1, 0, 0), at(2, 50, 50), at(3, 0, 0), at(4, 0, 0)};
  a.commands[0].angle = 350;
  b.commands = {at(1, 10, 20), at(2, 150, 50),                 // a teleport
                at(3, 8, 8, DrawCommand::Rect), at(9, 5, 5)};  // changed type; new tag
  // From 350 to 10 degrees is 20 the short way, so half way is 360, the same as 0. A plain average
  // would point the opposite way, at 180.
  b.commands[0].angle = 10;
  const Frame f = interpolateFrames(a, b, 0.5, true);
  EXPECT_DOUBLE_EQ(f.view.x, 105);
  EXPECT_DOUBLE_EQ(f.view.y, 10);
  EXPECT_DOUBLE_EQ(f.commands[0].x, 5);
  EXPECT_DOUBLE_EQ(f.commands[0].y, 10);
  EXPECT_NEAR(std::fmod(f.commands[0].angle + 360, 360), 0, 1e-9);  // the short way round
  // A move of 100 in one frame counts as a jump, so the command is drawn at its new place instead
  // of sliding through 100.
  EXPECT_DOUBLE_EQ(f.commands[1].x, 150);
  EXPECT_DOUBLE_EQ(f.commands[2].x, 8);
  EXPECT_DOUBLE_EQ(f.commands[3].x, 5);
  // The simulation's own frame is untouched.
  EXPECT_DOUBLE_EQ(b.commands[0].x, 10);
}

// Tag 7 appears twice in each frame: the first pairs with the first and the second with the
// second.
TEST(Interpolate, PairsRepeatedTagsInOrderAndMovesRectanglesAndStripsWhole) {
  Frame a, b;
  a.commands = {at(7, 0, 0), at(7, 100, 0), at(8, 0, 0, DrawCommand::Rect),
                at(9, 0, 0, DrawCommand::Strip)};
  b.commands = {at(7, 10, 0), at(7, 120, 0), at(8, 4, 4, DrawCommand::Rect),
                at(9, 0, 0, DrawCommand::Strip)};
  a.commands[2].x2 = 10;
  b.commands[2].x2 = 30;
  a.commands[3].vertices = {{0, 0}, {10, 0}, {0, 10}};
  b.commands[3].vertices = {{0, 8}, {10, 8}, {0, 18}};
  // A quarter of the way: 100 to 120 gives 105, the rectangle's x2 from 10 to 30 gives 15, and the
  // strip's last vertex from 10 to 18 gives 12. Both corners of a rectangle and the vertices of a
  // strip must move, or the shape would be distorted.
  const Frame f = interpolateFrames(a, b, 0.25, true);
  EXPECT_DOUBLE_EQ(f.commands[0].x, 2.5);
  EXPECT_DOUBLE_EQ(f.commands[1].x, 105);
  EXPECT_DOUBLE_EQ(f.commands[2].x, 1);
  EXPECT_DOUBLE_EQ(f.commands[2].x2, 15);
  EXPECT_DOUBLE_EQ(f.commands[3].vertices[2].y, 12);
}

TEST(Interpolate, NothingMovesAcrossARoomChangeAViewJumpOrIntoSurfaces) {
  Frame a, b;
  a.view = {0, 0, 896, 504};
  b.view = {500, 0, 896, 504};
  a.commands = {at(1, 0, 0), at(0, 0, 0, DrawCommand::SetTarget), at(2, 0, 0),
                at(0, 0, 0, DrawCommand::ResetTarget)};
  b.commands = {at(1, 10, 0), at(0, 0, 0, DrawCommand::SetTarget), at(2, 10, 0),
                at(0, 0, 0, DrawCommand::ResetTarget)};
  // The view jumps by 500 and is taken as it is, yet tag 1 still moves half way. Tag 2 lies
  // between SetTarget and ResetTarget, so it is drawn into a surface and keeps its new position,
  // 10.
  Frame f = interpolateFrames(a, b, 0.5, true);
  EXPECT_DOUBLE_EQ(f.view.x, 500);
  EXPECT_DOUBLE_EQ(f.commands[0].x, 5);
  EXPECT_DOUBLE_EQ(f.commands[2].x, 10);
  // With the last argument false even tag 1, which could be paired, stays at its new position.
  f = interpolateFrames(a, b, 0.5, false);
  EXPECT_DOUBLE_EQ(f.commands[0].x, 10);
}

TEST(Interpolate, TheSameLogicFramesGiveTheSamePictureAtAnyRefreshRate) {
  Frame a, b;
  a.commands = {at(1, 0, 0)};
  b.commands = {at(1, 30, 0)};
  // A render a third of the way through, whether it is one of two (60 Hz) or of
  // five (144 Hz) between logic frames, shows the same place.
  EXPECT_DOUBLE_EQ(interpolateFrames(a, b, 1.0 / 3, true).commands[0].x, 10);
  // The ends are exact: 1 gives the newer frame and 0 the older.
  EXPECT_DOUBLE_EQ(interpolateFrames(a, b, 1, true).commands[0].x, 30);
  EXPECT_DOUBLE_EQ(interpolateFrames(a, b, 0, true).commands[0].x, 0);
}

// The size starts at 896 × 504, so there is a usable one before the first good report. update()
// returns false for a refused report and leaves both width and height as they were.
TEST(DisplayMeasure, ZeroOrPortraitReportsKeepTheLastLandscapeSize) {
  DisplayMeasure m;
  EXPECT_EQ(m.width(), 896);
  EXPECT_EQ(m.height(), 504);
  EXPECT_FALSE(m.update(0, 0));  // minimised at launch
  EXPECT_FALSE(m.update(720, 1280));
  EXPECT_EQ(m.width(), 896);
  EXPECT_TRUE(m.update(1280, 800));
  EXPECT_EQ(m.width(), 1280);
  EXPECT_EQ(m.height(), 800);
  EXPECT_FALSE(m.update(0, 800));
  EXPECT_FALSE(m.update(500, 900));
  EXPECT_EQ(m.width(), 1280);
  EXPECT_EQ(m.height(), 800);
}

TEST(FitView, FillsAMatchingWindowAndCentresOtherwise) {
  Port p = fitView(896, 504, 1280, 720);
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.w, 1280);
  EXPECT_DOUBLE_EQ(p.h, 720);
  // The game's width is rounded: 1280 × 800 gives 806, a fraction off the window's shape.
  p = fitView(806, 504, 1280, 800);
  // Scaling by height alone would give 806 × 800 / 504, about 1279.4, and leave a thin bar at the
  // side. So small a difference is stretched to fill the window.
  EXPECT_DOUBLE_EQ(p.w, 1280);
  EXPECT_DOUBLE_EQ(p.h, 800);
  p = fitView(896, 504, 1280, 1024);
  EXPECT_DOUBLE_EQ(p.w, 1280);
  // The width limits the scale to 1280 / 896, making the height 720. The 304 left over is split
  // evenly, which puts the top at 152.
  EXPECT_DOUBLE_EQ(p.h, 720);
  EXPECT_DOUBLE_EQ(p.y, 152);
}

// Names are SDL's own in lower case, except WinRT, which becomes "windowsphone".
TEST(Platform, OperatingSystemNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Android", "android"}, {"iOS", "ios"},     {"WinRT", "windowsphone"}, {"Windows", "windows"},
      {"Linux", "linux"},     {"Tizen", "tizen"}, {"Mac OS X", "mac os x"}};
  for (const auto& [sdl, ours] : cases) EXPECT_EQ(osNameFor(sdl), ours) << sdl;
}

TEST(Platform, OnlyWebAddressesAreOpened) {
  engine::sdl::Platform p(testing::TempDir(), "linux");
  std::vector<std::string> opened;
  p.opener = [&](const std::string& u) { opened.push_back(u); };
  for (const char* u : {"https://example.org/tarnel", "HTTP://example.org", "file:///etc/passwd",
                        "javascript:alert(1)", "https://", "https://a b", "mailto:x@y", ""})
    p.openUrl(u);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/tarnel", "HTTP://example.org"}));
  EXPECT_EQ(p.osName(), "linux");
  EXPECT_FALSE(p.endRequested());
  p.endGame();
  EXPECT_TRUE(p.endRequested());
}

TEST(Platform, TheLocalGameServiceLogsSignInsAndPosts) {
  // Its own folder per run: suites of several checkouts may run side by side.
  const auto dir = std::filesystem::path(testing::TempDir()) /
                   ("tarnel_service_test_" + std::to_string(getpid()));
  // Emptied first, so that a log left by an earlier process with the same id cannot get into the
  // whole-file comparison below.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  LocalService s(dir.string());
  EXPECT_FALSE(s.signedIn());
  s.signIn();
  s.post("CgkI_world1", 100);
  s.requestSignIn();
  EXPECT_TRUE(s.signedIn());
  std::ifstream in(s.logPath());
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(all, "sign-in\npost CgkI_world1 100\nrequest-sign-in\n");
}

namespace {
// Three 10 × 10 frames: red, green, blue.
const char* kStrip =
    "<?xml version=\"1.0\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\" viewBox=\"0 0 30 10\">"
    "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
    "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
    "<rect x=\"20\" y=\"0\" width=\"10\" height=\"10\" fill=\"#0000ff\"/></svg>";

// Converting to RGBA8888 makes the value read as 0xRRGGBBAA whatever format the loader chose. The
// pitch is in bytes, hence the division by 4 to index 32-bit pixels. Only the converted copy is
// freed; the caller still owns `s`.
Uint32 pixel(SDL_Surface* s, int x, int y) {
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA8888, 0);
  const Uint32 v = static_cast<Uint32*>(c->pixels)[y * c->pitch / 4 + x];
  SDL_FreeSurface(c);
  return v;
}
}  // namespace

TEST(SvgFrame, CutsOneFrameOutOfAStripAtTheAskedSize) {
  std::string error;
  const std::string one = svgFrame(kStrip, 3, 1, 40, 40, &error);
  ASSERT_FALSE(one.empty()) << error;
  // The strip is 30 wide with 3 frames, so each is 10 wide and frame 1 starts at x 10.
  EXPECT_NE(one.find("viewBox=\"10 0 10 10\""), std::string::npos) << one;
  EXPECT_EQ(one.find("width=\"30\""), std::string::npos) << one;
  EXPECT_NE(one.find("xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
  EXPECT_EQ(one.rfind("<?xml", 0), 0u);

  // The stream reads straight from the string's memory, so `one` must outlive it. The loader
  // leaves the stream open, which is why it is closed here.
  SDL_RWops* rw = SDL_RWFromConstMem(one.data(), static_cast<int>(one.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 40, 40);
  SDL_RWclose(rw);
  ASSERT_NE(s, nullptr) << SDL_GetError();
  EXPECT_EQ(s->w, 40);
  EXPECT_EQ(s->h, 40);
  // Green all over, with none of its neighbours at the edges.
  EXPECT_EQ(pixel(s, 20, 20), 0x00FF00FFu);
  // The frame is enlarged four times, so columns 1 and 38 lie well within a unit of its edges,
  // where red or blue would show first.
  EXPECT_EQ(pixel(s, 1, 20), 0x00FF00FFu);
  EXPECT_EQ(pixel(s, 38, 20), 0x00FF00FFu);
  SDL_FreeSurface(s);
}

// The "f" comments mark where each frame's shapes begin, so shapes of other frames can be left out
// of the text, not merely hidden by the viewBox. Frame 2 has none and must still load as a
// picture, fully transparent.
TEST(SvgFrame, AMarkedStripGivesEachFrameOnlyItsOwnShapes) {
  const std::string strip =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"10\" viewBox=\"0 0 30 "
      "10\">\n"
      "<!--f 0-->\n<rect x=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>\n"
      "<!--f 1-->\n<rect x=\"10\" width=\"10\" height=\"10\" fill=\"#00ff00\"/>\n"
      "<!--f 2-->\n</svg>\n";
  const std::string one = svgFrame(strip, 3, 1, 40, 40);
  EXPECT_NE(one.find("#00ff00"), std::string::npos) << one;
  EXPECT_EQ(one.find("#ff0000"), std::string::npos) << one;
  EXPECT_NE(one.find("viewBox=\"10 0 10 10\""), std::string::npos) << one;
  const std::string last = svgFrame(strip, 3, 2, 40, 40);
  EXPECT_EQ(last.find("<rect"), std::string::npos) << "an empty frame keeps nothing: " << last;
  const std::pair<std::string, Uint32> cuts[] = {{one, 0x00FF00FFu}, {last, 0u}};
  for (const auto& [cut, middle] : cuts) {
    SDL_RWops* rw = SDL_RWFromConstMem(cut.data(), static_cast<int>(cut.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 40, 40);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << SDL_GetError() << "\n" << cut;
    EXPECT_EQ(pixel(s, 20, 20), middle);
    SDL_FreeSurface(s);
  }
}

// Without a viewBox the frame is worked out from width and height: 20 over 2 frames puts frame 1
// at x 10. Single quotes are accepted too. A tag that merely begins with "svg" is refused with an
// error, and so is an svg that gives no size.
TEST(SvgFrame, WorksFromTheSizeAloneAndRefusesWhatIsNotSvg) {
  const std::string one = svgFrame("<svg width='20' height='10'><g/></svg>", 2, 1, 8, 8);
  EXPECT_NE(one.find("viewBox=\"10 0 10 10\""), std::string::npos) << one;
  std::string error;
  EXPECT_TRUE(svgFrame("<svgfoo/>", 1, 0, 8, 8, &error).empty());
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(svgFrame("<svg><g/></svg>", 1, 0, 8, 8, &error).empty());
}

TEST(FixedStep, LogicKeepsItsRateWhateverTheRefresh) {
  struct Case {
    const char* what;
    double hz;
    int renders;
    int frames;  // logic frames after that many renders
  };
  // At 24 Hz, 48 renders last two seconds and need 60 logic frames, so some renders must run two.
  // At 144 Hz most run none.
  for (const Case& c : {Case{"60 Hz", 60, 60, 30}, Case{"144 Hz", 144, 144, 30},
                        Case{"30 Hz", 30, 30, 30}, Case{"24 Hz", 24, 48, 60}}) {
    FixedStep pace(30);
    int frames = 0;
    double low = 1, high = 0;
    // The counts are exact, so rounding in the summed render times must not lose the last logic
    // frame. The fraction stays below 1 because a full step would already have been run as a
    // frame.
    for (int i = 0; i < c.renders; ++i) {
      frames += pace.advance(1.0 / c.hz);
      low = std::min(low, pace.fraction());
      high = std::max(high, pace.fraction());
    }
    EXPECT_EQ(frames, c.frames) << c.what;
    EXPECT_GE(low, 0) << c.what;
    EXPECT_LT(high, 1) << c.what;
  }
}

// The second argument caps the logic frames that one advance() may ask for. Time beyond the cap is
// dropped, not saved: after the long stall the next thirtieth of a second gives one frame, not
// four again.
TEST(FixedStep, AStallCatchesUpAFewFramesThenSlowsDown) {
  FixedStep pace(30, 4);
  EXPECT_EQ(pace.advance(0.1), 3);  // three frames late: all caught up
  EXPECT_EQ(pace.advance(5.0), 4);  // a long stall: four, not 150
  EXPECT_LT(pace.fraction(), 1);
  EXPECT_EQ(pace.advance(1.0 / 30), 1);  // and then on at the normal rate
  EXPECT_EQ(pace.advance(-1), 0);        // a clock that stepped back runs nothing
}
