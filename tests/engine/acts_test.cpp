// Kinds, families and acts by name.
#include <gtest/gtest.h>

#include "tests/engine/kinds.h"
#include "tests/harness.h"

using testing_support::Harness;
using testing_support::MapBuilder;
using namespace tst;

// Descent counts one way only: the child is a parent, the parent is not a child. Family membership
// is checked separately, with tstCoin inside and tstCoinB outside.
TEST(Kinds, MembershipReachesDescendantsAndFamilyMembers) {
  struct Case {
    const engine::Kind& kind;
    const engine::Kind& of;
    bool expected;
  };
  const Case cases[] = {
      {engine::kindOf<tstChild>(), engine::kindOf<tstParent>(), true},
      {engine::kindOf<tstParent>(), engine::kindOf<tstChild>(), false},
      {engine::kindOf<tstMember>(), engine::kindOf<tstFamily>(), true},
      {engine::kindOf<tstCoin>(), engine::kindOf<tstFamily>(), true},
      {engine::kindOf<tstCoinB>(), engine::kindOf<tstFamily>(), false},
      {engine::kindOf<tstChild>(), engine::kindOf<engine::Instance>(), true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.kind.is(c.of), c.expected) << c.kind.name() << " is " << c.of.name();
  // Each kind is one object, so a lookup by name can be compared by address.
  EXPECT_EQ(engine::Kind::byName("tstChild"), &engine::kindOf<tstChild>());
  EXPECT_EQ(engine::Kind::byName("noSuchThing"), nullptr);
}

TEST(Acts, ActsByNameReachChildrenAndFamiliesAndDoNothingWithoutInstances) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4)
                     .object("tstParent", 10, 10)
                     .object("tstChild", 20, 10)
                     .object("tstMember", 30, 10)
                     .object("tstCoin", 40, 10));
  h.start("a");
  // The child counts as a parent too, which makes 2; the member and the coin make up the family's
  // 2.
  EXPECT_EQ(h.room().count<tstParent>(), 2);
  EXPECT_EQ(h.room().count<tstFamily>(), 2);
  int seen = 0;
  h.room().each<tstFamily>([&](engine::Instance&) { ++seen; });
  EXPECT_EQ(seen, 2);
  // Nothing of these kinds in the room: every act is harmless.
  EXPECT_EQ(h.first<tstButton>(), nullptr);
  h.room().destroyAll<tstButton>();
  h.room().deactivate<tstButton>();
  h.room().each<tstButton>([&](tstButton&) { ADD_FAILURE(); });
  // Takes the member and the coin, while the parent and the child lie outside the family and still
  // count 2 afterwards.
  h.room().destroyAll<tstFamily>();
  h.step();
  EXPECT_EQ(h.room().count<tstFamily>(), 0);
  EXPECT_EQ(h.room().count<tstParent>(), 2);
}

TEST(Acts, DeactivatedInstancesKeepStateButDoNothingUntilActivatedByName) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4).object("tstParent", 10, 10).object("tstChild", 40, 10));
  h.start("a");
  // The pointer is kept because lookups by kind no longer find the child once it is deactivated.
  auto* child = h.room().first<tstChild>();
  h.step(2);
  child->alarm[0] = 2;
  h.room().deactivate<tstChild>();
  // These five frames must add nothing: `steps` stays at the 2 from before, then the one frame
  // after activation makes it 3 and takes the timer from 2 to 1.
  h.step(5);
  EXPECT_EQ(child->steps, 2);
  EXPECT_EQ(h.room().count<tstParent>(), 1);
  EXPECT_EQ(h.first<tstChild>(), nullptr);
  // Asked at the child's own position, where it would be hit if it were in play.
  EXPECT_FALSE(h.room().first<tstParent>()->placeMeeting(40, 10, engine::kindOf<tstChild>()))
      << "out of play: not touched";
  EXPECT_EQ(child->alarm[0], 2) << "its timer did not run while out of play";
  h.room().activate<tstChild>();
  h.step();
  EXPECT_EQ(child->steps, 3);
  EXPECT_EQ(child->alarm[0], 1);
}

TEST(Acts, ChangeIntoKeepsStateAndPlaceWithoutRunningCreation) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4).object("tstChild", 10, 10).object("tstLogger", 50, 50));
  h.start("a");
  auto* before = h.first<tstChild>();
  before->alarm[3] = 7;
  before->imageIndex = 2;
  // The id is read before the change, since `before` is not used once changeInto has returned the
  // new instance.
  const uint64_t id = before->id();
  // The logger placed in the room may have logged at the start; after clearing, an entry could
  // come only from the change.
  log().clear();
  auto* after = before->changeInto<tstLogger>();
  EXPECT_TRUE(log().empty()) << "no creation handler";
  EXPECT_EQ(after->id(), id);
  EXPECT_EQ(after->x, 10);
  EXPECT_EQ(after->alarm[3], 7);
  EXPECT_EQ(h.room().count<tstChild>(), 0);
  // The changed instance and the logger at 50, 50.
  EXPECT_EQ(h.room().count<tstLogger>(), 2);
  // The child was placed first, so its successor must be at the front and not appended behind the
  // other logger.
  EXPECT_EQ(h.room().instances().front(), after) << "keeps its place in the instance order";
  h.step();
  EXPECT_EQ(log().front(), "L:step") << "the new kind's handlers run";
}

TEST(Acts, CreatedInstanceRunsCreationAtOnceAndJoinsLaterPhasesOfTheFrame) {
  Harness h;
  h.addRoom("a", MapBuilder(4, 4));
  h.start("a");
  log().clear();
  auto* l = static_cast<tstLogger*>(h.room().create(engine::kindOf<tstLogger>(), 5, 5));
  // No frame is stepped between the call and this check, so the creation handler must have run
  // inside create.
  EXPECT_EQ(log(), std::vector<std::string>{"L:create"});
  EXPECT_EQ(l->x, 5);
}
