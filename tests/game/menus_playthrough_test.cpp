// A player's road through the menus by touch and the back key alone: from launch
// through the splash to the main menu, into a world-1 level, and back out to the end.
#include <gtest/gtest.h>

#include "core/pause_menu.h"
#include "menus/main_menu.h"
#include "menus/world_select.h"
#include "tests/game/flow_support.h"
#include "tests/game/menus_support.h"

using namespace menus_test;
using namespace tarnel;

TEST(MenuPlaythrough, FromLaunchIntoALevelAndBackOutByTouchAndBackKey) {
  MenuGame m;
  m.levels.clear();
  m.h.addRoom("M1L2", flow_test::levelMap(flow_test::plainLevel()));
  m.boot();
  int frames = 0;
  while (m.roomName() != "MenuPrincipal" && frames < 200) {
    m.step();
    ++frames;
  }
  ASSERT_EQ(m.roomName(), "MenuPrincipal") << "the splash leads to the main menu";
  EXPECT_EQ(m.h.backend.audio.music, "sndMusicMenu");
  m.step();

  m.tapOn<objPlay>();
  ASSERT_EQ(m.roomName(), "MenuMundos");
  m.step();
  m.tapOn<objMundo1>();
  ASSERT_EQ(m.roomName(), "MenuM1");
  m.step();
  m.tapOn(m.rm().first(*engine::Kind::byName("objLevel2")));
  m.step(34);
  ASSERT_EQ(m.roomName(), "M1L2");
  EXPECT_EQ(m.h.backend.audio.music, "sndMusicM1");
  m.step(22);
  EXPECT_EQ(m.g().pause, 1) << "frozen under the transition";
  m.step();
  EXPECT_EQ(m.g().pause, 0) << "thawed 57 frames after the card's tap";

  // The back key pauses the level; on the pause panel it leaves for the level select.
  m.back();
  m.step();
  ASSERT_EQ(m.count<objPauseFundo>(), 1);
  m.step(25);
  m.back();
  m.step();
  ASSERT_EQ(m.roomName(), "MenuM1");
  EXPECT_EQ(m.h.backend.audio.music, "sndMusicMenu");

  for (const char* room : {"MenuMundos", "MenuPrincipal"}) {
    m.step();
    m.back();
    m.step();
    EXPECT_EQ(m.roomName(), room);
  }
  m.step();
  m.back();
  m.step();
  EXPECT_TRUE(m.h.backend.platform.ended) << "the main menu's back key ends the game";
}
