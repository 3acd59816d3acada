#pragma once
// The hero: the one figure the player steers. It runs by itself, turns at walls and obeys
// one input, the primary touch (held, pressed, released). Each frame it works out its
// speeds and walks them out one pixel at a time against the solids, so its own motion
// never carries it into a wall.
//
// objPlayer is the parent every trigger names and the plain world-1 model; each world has
// its own child (objPlayerM1..objPlayerM4). The heroes of worlds 2 to 4 add the slide wall
// and its dash, float mode, the air jump, swimming, balloon flight and trampolines.
//
// Other objects write the hero's variables directly (ispaused, candjump, magnetico, ...):
// they are plain public numbers, named as the game's design names them.
#include <string>

#include "core/freeze.h"
#include "engine/instance.h"

namespace tarnel {

class objPlayer;

// What happens around a hero's death besides the hero itself going. The level flow fills
// these in (the death animation, the counting, the restart behind a transition); with
// nothing set, the hero just goes.
struct HeroDeathHooks {
  // A death by contact or crush, carried out in the hero's frame after `dead` became 1:
  // called at the hero's place just before it is removed.
  void (*killed)(objPlayer& hero) = nullptr;
  // The hero has wholly left the room: called just before it is removed.
  void (*leftRoom)(objPlayer& hero) = nullptr;
};
HeroDeathHooks& heroDeathHooks();

// The rooms in which the hero starts running left (every other room starts to the right).
bool heroStartsLeft(const std::string& room);
// The vertical speed a trampoline gives in a room (kind A or B).
double trampolineBounce(const std::string& room, bool kindB);
// The rooms in which a balloon carries the hero level instead of up.
bool balloonFliesLevel(const std::string& room);

class objPlayer : public engine::Instance {
  TARNEL_OBJECT(objPlayer, engine::Instance)

  // The world whose rules this hero follows.
  virtual int world() const { return 1; }

  // ---- state (speeds in room pixels per frame; y grows downwards) ----------------
  double hspd = 5;      // horizontal speed; its sign is the direction of travel
  double vspd = 0;      // vertical speed, positive downwards
  double grav = 0;      // gravity of this frame: 0.5 airborne, 0 on the ground
  double dir = 1;       // 1 right, -1 left
  double jump = 0;      // 0 on the ground, 1 airborne, 2 rising in float mode
  double pressed = 0;   // 1 from a jump until the touch is let go: arms the cut and wall jump
  double ispaused = 0;  // jump lockout: 1 = a touch starts nothing (the cut still applies)
  double dead = 0;      // 1 = killed: the next frame carries out the death
  // The freeze latch, with hspd, vspd and grav as they were when the level froze.
  PauseFreeze savingstats;
  double hspdtemp() const { return savingstats.savedOwn(0); }
  double vspdtemp() const { return savingstats.savedOwn(1); }
  double gravtemp() const { return savingstats.savedOwn(2); }
  // Abilities of worlds 2 to 4.
  double wallgrab = 0;   // 1 while sliding down a slide wall
  double magnetico = 0;  // 1 in float mode (world 2 weightless, world 3 swimming)
  double djump = 0;      // world 3: 1 = the air jump exists
  double candjump = 0;   // 0 or 1: an air jump is left; 2: used until the next landing
  double fly = 0;        // world 4: 1 while hanging from a balloon
  double rot = 0;        // world 2: drawing angle in float mode, degrees counter-clockwise

  // ---- events --------------------------------------------------------------------
  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  void onAlarm(int index) override;
  void onOutsideRoom() override;
  void onDraw() override;

  // Contacts, declared per kind.
  void lethalContact(engine::Instance& other);
  void slideEndContact(engine::Instance& other);
  void trampolineAContact(engine::Instance& other);
  void trampolineBContact(engine::Instance& other);

  // The number of one-pixel steps a speed walks out in one frame: the engine's whole-pixel
  // rule, and never more than a frame can sensibly take.
  static int steps(double speed);
  static constexpr int kMaxSteps = 64;

 protected:
  // Death, freeze and thaw. True when the frame ends here.
  bool deathAndFreeze();
  void worldOneFrame();
  void abilityFrame();

  // The pieces of a frame.
  void singleJumpRules();
  void doubleJumpRules();
  void floatMode();
  void jumpCut();
  void fallCap();
  void moveVertical();
  void moveHorizontal();
  void slide();
  void slideStart();
  void balloonFlight();
  void turnAtBlocks();
  void wallJumpWalls();
  void worldOneImage();
  void abilityImages();
  void doorCrush();
  void swimZoneTest();
  void releaseBubble();
  void bounce(bool kindB);

  // Whether the hero's box at (atX, atY) overlaps a solid of its world.
  bool solidAt(double atX, double atY) const;
  // Whether an instance of `kind` lies against the hero on the left or the right.
  bool against(const engine::Kind& kind) const;
  void countJump();
  void playJump(int priority);
};

class objPlayerM1 : public objPlayer {
  TARNEL_OBJECT(objPlayerM1, objPlayer)
};

class objPlayerM2 : public objPlayer {
  TARNEL_OBJECT(objPlayerM2, objPlayer)
  int world() const override { return 2; }
};

class objPlayerM3 : public objPlayer {
  TARNEL_OBJECT(objPlayerM3, objPlayer)
  int world() const override { return 3; }
};

class objPlayerM4 : public objPlayer {
  TARNEL_OBJECT(objPlayerM4, objPlayer)
  int world() const override { return 4; }
};

}  // namespace tarnel
