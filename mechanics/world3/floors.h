#pragma once
// World 3's floors. A crumbling piece gives way a moment after something stands on it: it
// waits 10 frames, fades out over the next 10 and is gone, and whatever stood on it falls.
// One kind gives way under the big rolling stone, the others under the hero. The fixed
// floor never gives way; the floor switch turns the fake floors, which carry nothing, into
// fixed ones.
#include "core/freeze.h"
#include "engine/instance.h"

namespace tarnel {

class CrumblingFloor : public engine::Instance {
  TARNEL_OBJECT(CrumblingFloor, engine::Instance)
 public:
  double active1 = 0;  // 1 from the first contact on
  PauseFreeze savingalarm;
  int alarmtemp() const { return savingalarm.savedTimer(0); }

  void onStep() override;
  void onAlarm(int n) override;

  // Whether `what` stands on the piece: the piece raised by 1 pixel would overlap it. A
  // touch at the side or from below does not count.
  bool carries(const engine::Kind& what) const;

 protected:
  // The kind whose weight sets the piece off.
  virtual const engine::Kind& weight() const;
};

inline constexpr int kCrumbleDelay = 10;
inline constexpr double kFadeStep = 0.1;

// Gives way under the rolling stone objM3PedraG1.
class objM3Chao1 : public CrumblingFloor {
  TARNEL_OBJECT(objM3Chao1, CrumblingFloor)
 protected:
  const engine::Kind& weight() const override;
};

// The pieces that give way under the hero.
class objM3Chao2 : public CrumblingFloor {
  TARNEL_OBJECT(objM3Chao2, CrumblingFloor)
};
// A piece of a plank row: single, left end and right end, each its own frame.
class PlankPiece : public CrumblingFloor {
  TARNEL_OBJECT(PlankPiece, CrumblingFloor)
  void onCreate() override;

 protected:
  virtual int shownFrame() const = 0;
};
class objChaoSo : public PlankPiece {
  TARNEL_OBJECT(objChaoSo, PlankPiece)
 protected:
  int shownFrame() const override { return 0; }
};
class objChaoLeft : public PlankPiece {
  TARNEL_OBJECT(objChaoLeft, PlankPiece)
 protected:
  int shownFrame() const override { return 1; }
};
class objChaoRight : public PlankPiece {
  TARNEL_OBJECT(objChaoRight, PlankPiece)
 protected:
  int shownFrame() const override { return 2; }
};

// Fixed floor. Placed ones show frame 1; those made from fake floors keep their frame.
class objM3ChaoA : public engine::Instance {
  TARNEL_OBJECT(objM3ChaoA, engine::Instance)
  void onCreate() override;
};

// A fake floor: it looks like the fixed one (the same frame, drawn faint) but carries
// nothing until the floor switch makes it real.
class objM3ChaoAFalse : public engine::Instance {
  TARNEL_OBJECT(objM3ChaoAFalse, engine::Instance)
  void onCreate() override;
};

}  // namespace tarnel
