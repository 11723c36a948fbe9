/*
 * Runs the current room. step() takes in the input, then sends alarms, key presses, steps, motion
 * and end steps round the instances, one after the other. Only then does change_rooms() save or
 * release the old scene and restore or build the next. Instances live in memory from a pool, and
 * each has a slot whose generation tells a handle whether its instance is still there.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/draw_list.h"

namespace korvath {
namespace {

void move_by_speed(Instance& instance) {
  Motion& motion = instance.motion;
  if (motion.speed <= 0) return;
  // Friction comes off before the move: speed 5 with friction 2 moves 3, then 1, then stops.
  motion.speed = std::max(motion.speed - motion.friction, 0.0);
  instance.position += motion.heading * motion.speed;
}

}  // namespace

World::World(RoomBuilder build_room) : build_room_(std::move(build_room)) {}

World::~World() {
  // Instances are built in place in the pool, so their destructors run only through release().
  release_all(current_->instances);
  for (auto& [id, scene] : saved_) release_all(scene->instances);
  release_all(persistent_);
}

void World::take_room_out_of_play() {
  for (const Entry& entry : current_->instances) entry.instance->take_out_of_play();
}

void World::put_room_into_play() {
  for (const Entry& entry : current_->instances) entry.instance->put_into_play();
}

void World::restart_room() {
  // Otherwise leave_room() would save the scene and open_room() would bring it back as it was.
  room().persistent = false;
  go_to(room().id);
}

void World::enter(RoomId room) {
  go_to(room);
  change_rooms();
}

void World::step() {
  input_.begin_step();
  for_each([](Instance& instance) {
    // The count is already 0 when on_alarm() runs, so the handler may set the alarm anew.
    if (instance.alarm_ > 0 && --instance.alarm_ == 0) instance.on_alarm();
  });
  if (input_.any_pressed()) for_each([this](Instance& instance) { instance.on_key_press(input_); });
  for_each([](Instance& instance) { instance.step(); });
  for_each([](Instance& instance) { move_by_speed(instance); });
  for_each([](Instance& instance) { instance.end_step(); });
  room().backdrop.offset += room().backdrop.drift;
  update_view();
  release_destroyed(current_->instances);
  change_rooms();
}

void World::draw(DrawList& list) const {
  drawing_order_.clear();
  for_each([this](const Instance& instance) {
    drawing_order_.push_back({instance.depth, static_cast<int>(drawing_order_.size()), &instance});
  });
  // The sort is not stable, so the order of turns has to settle equal depths.
  std::ranges::sort(drawing_order_, {}, [](const Turn& turn) { return std::pair(-turn.depth, turn.order); });

  list.clear();
  list.set_atlases(room().atlases);
  for (const auto& [id, scene] : saved_) list.keep_atlases(scene->room.atlases);
  list.project(room().view);
  room().draw_backdrop(list);
  for (const Turn& turn : drawing_order_) turn.instance->draw(list);
  for (const Turn& turn : drawing_order_) {
    list.project(kScreenLayer);
    turn.instance->draw_on_screen(list);
  }
}

void World::give_slot(Instance& instance) {
  // A deque leaves its elements in place when it grows at the end, so the slot pointers in handles
  // stay good.
  if (free_slots_.empty()) free_slots_.push_back(&slots_.emplace_back());
  instance.slot_ = free_slots_.back();
  instance.slot_->instance = &instance;
  free_slots_.pop_back();
}

void World::release(const Entry& entry) {
  if (entry.instance) {
    InstanceSlot* slot = entry.instance->slot_;
    // From here on the old handles give null, even once the slot serves another instance.
    ++slot->generation;
    free_slots_.push_back(slot);
    std::destroy_at(entry.instance);
  }
  memory_.deallocate(entry.memory, entry.size);
}

void World::release_all(Instances& instances) {
  for (; !instances.empty(); instances.pop_back()) release(instances.back());
}

void World::release_destroyed(Instances& instances) {
  std::erase_if(instances, [this](const Entry& entry) {
    const bool destroyed = entry.instance->destroyed();
    if (destroyed) release(entry);
    return destroyed;
  });
}

void World::update_view() {
  if (const Instance* followed = room().followed.get()) room().centre_view_on(followed->position);
}

void World::change_rooms() {
  // Entering a room may lead straight on to another.
  while (const std::optional<RoomId> next = std::exchange(next_room_, std::nullopt)) {
    leave_room();
    open_room(*next);
    update_view();
  }
}

void World::leave_room() {
  input_.remove_virtual_keys();
  input_.ignore_coming_releases();  // they would fire the buttons of the next room
  if (room().persistent) {
    const RoomId id = room().id;
    // current_ is null from here until open_room() fills it, so nothing in between may call
    // room().
    saved_[id] = std::move(current_);
  } else {
    release_all(current_->instances);
  }
}

void World::open_room(RoomId room) {
  auto saved = saved_.extract(room);
  current_ = saved ? std::move(saved.mapped()) : std::make_unique<Scene>(Scene{.room = {.id = room}});
  // The builder sets up room() and creates instances in it, so current_ must already hold the new
  // scene.
  if (!saved) build_room_(room);

  // Instances that were saved with their room have had their start; they go on where they were.
  for (const Entry& entry : persistent_) {
    if (entry.instance->in_play()) entry.instance->on_room_start();
  }
  // Counted before the loop, so that instances made by these starts get no start themselves.
  const std::size_t placed = saved ? 0 : current_->instances.size();
  for (std::size_t i = 0; i < placed; ++i) {
    Instance& instance = *current_->instances[i].instance;
    if (instance.in_play()) instance.on_room_start();
  }
}

}  // namespace korvath
