/*
 * Runs a World with small logging instances and compares the order of their events with an
 * expected list. Each Probe writes its name and the event into the fixture's log, so one list
 * shows passes, ages and depths at once. The fixture also counts how often the world asks for a
 * room to be built, which tells a room that was kept from one made anew.
 */
#include "engine/world.h"

#include <gmock/gmock.h>

#include "engine/draw_list.h"

namespace korvath {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Probe final : Instance {
  Probe(Log& into, std::string called, int at_depth = 0)
      : Instance({}, at_depth), log(into), name(std::move(called)) {}

  std::string object_name() const override { return name; }
  void on_room_start() override { log.push_back(name + " start"); }
  void on_alarm() override { log.push_back(name + " alarm"); }
  void on_key_press(const Input& /*input*/) override { log.push_back(name + " key"); }
  void step() override {
    log.push_back(name + " step");
    // The callback is taken out before it is called, so it runs in the first step only and on_step
    // is already empty while it runs.
    if (on_step) std::exchange(on_step, nullptr)();
  }
  void end_step() override { log.push_back(name + " end"); }
  void draw(DrawList& /*list*/) const override { log.push_back(name); }
  using Instance::set_alarm;

  Log& log;
  std::string name;
  std::function<void()> on_step;
};

struct WorldTest : testing::Test {
  // Declared before the world and so destroyed after it: the probes hold a reference to this log,
  // and the builder lambda writes to the counter.
  Log log;
  int builds = 0;
  World world{[this](RoomId) { ++builds; }};
};

TEST_F(WorldTest, EventsComeInPassesWithPersistentInstancesFirst) {
  world.create<Probe>(log, "a").set_alarm(1);
  world.create_persistent<Probe>(log, "p");
  world.input().key_down(Key::attack);
  world.step();
  EXPECT_THAT(log, ElementsAre("a alarm", "p key", "a key", "p step", "a step", "p end", "a end"));
}

TEST_F(WorldTest, ANewInstanceJoinsThePassAndADestroyedOneLeavesIt) {
  auto& first = world.create<Probe>(log, "first");
  auto& doomed = world.create<Probe>(log, "doomed");
  first.on_step = [&] {
    doomed.destroy();
    world.create<Probe>(log, "new");
  };
  world.step();
  // The new instance steps in the very pass that created it, while the destroyed one, whose turn
  // was still to come, gets neither event.
  EXPECT_THAT(log, ElementsAre("first step", "new step", "first end", "new end"));
}

TEST_F(WorldTest, AHandleNeverFindsTheInstanceThatTookItsPlace) {
  auto& old = world.create<Probe>(log, "old");
  const Handle handle(old);
  old.destroy();
  world.step();
  world.create<Probe>(log, "new");
  EXPECT_EQ(handle.get_even_out_of_play(), nullptr);
}

TEST_F(WorldTest, AKindGivesItsOldestInstanceInPlay) {
  Kind<Probe> kind;
  auto& older = kind.add(world.create<Probe>(log, "older"));
  auto& younger = kind.add(world.create<Probe>(log, "younger"));
  older.take_out_of_play();
  EXPECT_EQ(kind.first(), &younger);
  EXPECT_EQ(kind.count(), 1);
  older.put_into_play();
  // Coming back into play restores the place by age; the instance does not queue up behind the
  // younger one.
  EXPECT_EQ(kind.first(), &older);
}

TEST_F(WorldTest, DeeperInstancesAreDrawnFirstAndTiesByAge) {
  world.create<Probe>(log, "front", -5);
  world.create<Probe>(log, "older", 3);
  world.create<Probe>(log, "younger", 3);
  DrawList list;
  world.draw(list);
  EXPECT_THAT(log, ElementsAre("older", "younger", "front"));
}

TEST_F(WorldTest, APersistentRoomComesBackWithoutBeingBuiltOrStartedAgain) {
  world.enter(RoomId::rm_stage);
  const Handle kept(world.create<Probe>(log, "kept"));
  world.room().persistent = true;
  world.enter(RoomId::rm_pause_menu);
  world.step();
  world.enter(RoomId::rm_stage);
  // The stage and the pause menu were built once each, and the return to the stage built nothing.
  // The restart below builds a third time, although the room is still marked persistent.
  EXPECT_EQ(builds, 2);
  EXPECT_NE(kept.get(), nullptr);
  EXPECT_THAT(log, ElementsAre());

  world.restart_room();
  world.step();
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(kept.get(), nullptr);
}

TEST_F(WorldTest, TheViewFollowsInWholeUnitsAndStaysInsideTheRoom) {
  auto& followed = world.create<Probe>(log, "camera");
  world.room() = {.size = {1024, 576}, .view = {0, 0, 640, 360}, .followed = Handle<Instance>(followed)};
  followed.position = {500.5, 512};
  world.step();
  // Half the view is 320 by 180. Across, 500.5 - 320 = 180.5 becomes 180; down, 512 - 180 = 332 is
  // held at 576 - 360 = 216, the lowest corner that keeps the view inside the room.
  EXPECT_EQ(world.room().view.corner(), (Vec2{180, 216}));
  // Two screen units make one room unit here: 180 + 640 / 2 = 500 and 216 + 360 / 2 = 396.
  EXPECT_EQ(world.room().from_screen({640, 360}), (Vec2{500, 396}));
}

}  // namespace
}  // namespace korvath
