// World 4's monkey: set walking by its trigger, turning at the turn markers, facing its
// way; the one pull per attempt that drops the rope blocks and takes the hero's air jump.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/hero.h"
#include "mechanics/world4/monkey.h"
#include "tests/game/world4_fixture.h"

using namespace tarnel;
using namespace world4_test;

namespace {

// Two monkeys on the floor, rope blocks, the trigger and a world-4 hero far to the left
// behind a wall, so that it stays out of the way until a test moves it.
struct MonkeyRoom : W4Room {
  static MapBuilder map() {
    MapBuilder m = tileMap(withColumn(floorRows(), 6, '#'));  // x 192..224
    m.object("objMonkey", 800, kFloorY).object("objMonkey", 1400, kFloorY);
    m.rect("objCordaBlock", 1000, 300, 32, 32).rect("objCordaBlock", 1032, 300, 32, 32);
    m.rect("objM4MonkeyT", 1800, 0, 32, 32);
    m.object("objPlayerM1", 100, kFloorY);
    return m;
  }
  explicit MonkeyRoom(const std::string& room) : W4Room(room, map()) {}
  objMonkey* monkey(int i = 0) { return all<objMonkey>()[i]; }
  void trigger() { first<objM4MonkeyT>()->touched(*hero()); }
  // The hero set down on a monkey: the contact comes in the next frame's contact phase.
  void heroOnto(objMonkey& m) {
    hero()->x = m.x.value();
    hero()->y = kFloorY;
  }
};

}  // namespace

TEST(Monkey, ItsTriggerSetsEveryMonkeyWalkingAtItsRoomsSpeed) {
  struct Case {
    const char* room;
    double speed;  // 0: the trigger is idle in this room and stays
  };
  const Case cases[] = {{"M4L15", -3}, {"M4L16", -3}, {"M4L18", -3}, {"M4L24", -3}, {"M4L26", -3},
                        {"M4L17", 2},  {"M4L19", 2},  {"M4L20", 2},  {"M4L22", 2},  {"M4L28", 2},
                        {"M4L30", 2},  {"M4L14", 0},  {"M4L21", 0},  {"M4L23", 0},  {"M4L25", 0},
                        {"M4L27", 0},  {"M4L29", 0},  {"M3L15", 0}};
  for (const Case& c : cases) {
    MonkeyRoom r(c.room);
    EXPECT_EQ(r.monkey(0)->hspeed, 0) << "a monkey stands until its trigger";
    r.trigger();
    EXPECT_EQ(r.monkey(0)->hspeed, c.speed) << c.room;
    EXPECT_EQ(r.monkey(1)->hspeed, c.speed) << c.room;
    EXPECT_EQ(r.count<objM4MonkeyT>(), c.speed == 0 ? 1 : 0) << c.room;
    const double x = r.monkey(0)->x;
    r.step(10);
    EXPECT_EQ(r.monkey(0)->x, x + 10 * c.speed) << c.room;
  }
}

TEST(Monkey, ItTurnsBackAtATurnMarkerAndFacesTheWayItMoved) {
  MapBuilder m = floorMap();
  m.object("objMonkey", 800, kFloorY).object("objMonkey", 1000, kFloorY);
  m.rect("objM4Limit", 700, 0, 32, kRows * 32).rect("objM4Limit", 900, 0, 32, kRows * 32);
  m.rect("objM4MonkeyT", 1800, 0, 32, 32);
  m.object("objPlayerM1", 100, kFloorY);
  W4Room r("M4L15", m);  // walks left at 3
  objMonkey* mk = r.all<objMonkey>()[0];
  objMonkey* other = r.all<objMonkey>()[1];
  r.step();
  EXPECT_EQ(mk->imageXscale, 1) << "a monkey that has not moved keeps its facing";
  r.first<objM4MonkeyT>()->touched(*r.hero());
  r.step();
  EXPECT_EQ(mk->imageXscale, -1);
  // The monkey's box (12..36 of its 48 frame) meets the marker's right edge 732 when its
  // left edge x − 12 passes it.
  double least = mk->x;
  for (int f = 0; f < 60; ++f) {
    r.step();
    least = std::min<double>(least, mk->x);
  }
  EXPECT_LT(least - 12, 732) << "it walked into the marker";
  EXPECT_GT(least - 12, 732 - 3);
  EXPECT_EQ(mk->hspeed, 3) << "and walks back right";
  EXPECT_EQ(mk->imageXscale, 1);
  EXPECT_GT(mk->x, least);
  r.step(20);
  EXPECT_EQ(mk->hspeed, -3) << "and turns again at the other marker";
  EXPECT_EQ(mk->imageXscale, -1);
  // The other monkey met the marker at 900 on its way left and walks on right for good.
  EXPECT_EQ(other->hspeed, 3);
}

TEST(Monkey, TheFirstHeroTouchPullsTheRopeBlocksAndTakesTheAirJumpOnceAnAttempt) {
  MonkeyRoom r("M4L15");
  r.trigger();
  r.step(3);  // walking: its image moves on at 0.5
  objMonkey* mk = r.monkey(0);
  r.hero()->candjump = 1;
  r.hero()->djump = 1;
  r.heroOnto(*mk);
  r.step();  // the contact: the pull
  const double frameAtPull = mk->imageIndex;
  EXPECT_EQ(mk->hspeed, 0);
  EXPECT_EQ(mk->sprite()->name, "sprtMonkeyPux");
  EXPECT_EQ(r.hero()->candjump, 2);
  EXPECT_EQ(r.hero()->djump, 0);
  EXPECT_EQ(r.count<objCordaBlock>(), 0) << "the rope blocks are out of play";
  EXPECT_EQ(r.sounds("sndMacaco"), 1);
  EXPECT_EQ(r.priority("sndMacaco"), 1);
  EXPECT_EQ(G().pux, 1);
  EXPECT_EQ(mk->alarm[0], 5);
  r.step();
  EXPECT_EQ(mk->imageIndex, frameAtPull + 0.5) << "the pull runs on from the walk's frame";
  r.step(4);
  EXPECT_EQ(mk->frame(), 4);
  EXPECT_EQ(mk->imageSpeed, 0);
  r.step(20);
  EXPECT_EQ(mk->frame(), 4) << "the pose is held";
  // Another touch, on this monkey or the other, does nothing.
  r.hero()->candjump = 1;
  r.heroOnto(*r.monkey(1));
  r.step();
  r.heroOnto(*mk);
  r.step();
  EXPECT_EQ(r.sounds("sndMacaco"), 1);
  EXPECT_EQ(r.monkey(1)->sprite()->name, "sprtMonkey");
  EXPECT_EQ(r.monkey(1)->hspeed, -3);
  EXPECT_EQ(r.hero()->candjump, 1);
  // A restart makes the monkeys and the blocks anew, and the pull can happen again.
  r.h.game->restartRoom();
  r.step();
  G().pause = 0;
  EXPECT_EQ(G().pux, 0);
  EXPECT_EQ(r.count<objCordaBlock>(), 2);
  r.heroOnto(*r.monkey(1));
  r.step();
  EXPECT_EQ(r.sounds("sndMacaco"), 2);
}

TEST(Monkey, AMonkeyThatWasNeverTriggeredStandsAndStillPulls) {
  MonkeyRoom r("M4L21");  // the trigger is idle here
  r.trigger();
  r.step(30);
  EXPECT_EQ(r.monkey(0)->x, 800);
  r.heroOnto(*r.monkey(0));
  r.step();
  EXPECT_EQ(r.sounds("sndMacaco"), 1);
  EXPECT_EQ(r.count<objCordaBlock>(), 0);
}

TEST(Monkey, AFreezeHoldsItsWalkAndItsPullAndAfterThePullItsPose) {
  struct Case {
    const char* name;
    int framesIntoPull;  // -1: frozen while walking; 5 or more: after the pull ended
  };
  const Case cases[] = {{"walking", -1}, {"pulling", 2}, {"holding", 8}};
  for (const Case& c : cases) {
    MonkeyRoom r("M4L17");  // walks right at 2
    r.trigger();
    r.step(4);
    objMonkey* mk = r.monkey(0);
    if (c.framesIntoPull >= 0) {
      r.heroOnto(*mk);
      r.step(1 + c.framesIntoPull);
    }
    const double x = mk->x, index = mk->imageIndex;
    const int timer = mk->alarm[0];
    G().pause = 1;
    r.step(30);
    EXPECT_EQ(mk->x, x) << c.name;
    EXPECT_EQ(mk->imageIndex, index) << c.name << ": the animation stops";
    EXPECT_EQ(mk->alarm[0], -1) << c.name;
    if (c.framesIntoPull < 0) {
      EXPECT_EQ(mk->hspeedtemp(), 2);
    }
    if (timer > 0) {
      EXPECT_EQ(mk->alarmtemp(), timer - 1) << c.name;
    }
    G().pause = 0;
    r.step();
    if (c.framesIntoPull < 0) {
      EXPECT_EQ(mk->x, x + 2) << c.name;
      EXPECT_EQ(mk->imageIndex, index + 0.5) << c.name;
    } else if (c.framesIntoPull < 5) {
      // Pulled at the end of frame F: the pose comes 5 frames later, 30 frozen frames on.
      EXPECT_EQ(mk->imageIndex, index + 0.5) << c.name;
      r.step(5 - c.framesIntoPull - 2);
      EXPECT_FALSE(mk->holding) << c.name;
      EXPECT_EQ(mk->imageSpeed, 0.5) << c.name;
      r.step();
      EXPECT_TRUE(mk->holding) << c.name;
      EXPECT_EQ(mk->frame(), 4) << c.name;
    } else {
      EXPECT_EQ(mk->frame(), 4) << c.name;
      EXPECT_EQ(mk->imageSpeed, 0) << c.name << ": the thaw does not start it again";
      r.step(10);
      EXPECT_EQ(mk->frame(), 4) << c.name;
    }
  }
}
