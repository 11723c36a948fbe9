#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace korvath {

// The current room, its instances and the order of their events.
class World {
 public:
  static constexpr int kStepsPerSecond = 60;

  // Sets up room() and creates its instances.
  using RoomBuilder = std::function<void(RoomId)>;

  explicit World(RoomBuilder build_room);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Within each event instances take their turns in the order of their creation, persistent ones first.
  // One that is made during an event takes its turn in that event.
  template <class T, class... Arguments>
  T& create(Arguments&&... arguments) {
    return create_in<T>(current_->instances, std::forward<Arguments>(arguments)...);
  }

  // Makes an instance that moves with the game into every room.
  template <class T, class... Arguments>
  T& create_persistent(Arguments&&... arguments) {
    return create_in<T>(persistent_, std::forward<Arguments>(arguments)...);
  }

  // Makes a record for the room's instances to share. It lasts as long as they do.
  template <class T, class... Arguments>
  T& create_shared(Arguments&&... arguments) {
    auto record = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    current_->shared.push_back(record);
    return *record;
  }

  // Visits the instances in play, in the order of their turns.
  template <class Visitor>
  void for_each(const Visitor& visit) const {
    for (const Instances* instances : {&persistent_, &std::as_const(current_->instances)}) {
      // By index, because a visit may add to the list.
      for (std::size_t i = 0; i < instances->size(); ++i) {  // NOLINT(modernize-loop-convert)
        Instance* instance = (*instances)[i].instance;
        if (instance && instance->in_play()) visit(*instance);
      }
    }
  }

  // These two leave the persistent instances alone.
  void take_room_out_of_play();
  void put_room_into_play();

  // The room changes when the step is over.
  void go_to(RoomId room) { next_room_ = room; }
  void restart_room();
  // Changes the room now. Not for instances: their room would vanish under them.
  void enter(RoomId room);

  void step();
  void draw(DrawList& list) const;

  void quit() { running_ = false; }
  bool running() const { return running_; }
  int steps_per_second() const { return steps_per_second_; }
  void set_steps_per_second(int steps) { steps_per_second_ = steps; }

  Room& room() { return current_->room; }
  const Room& room() const { return current_->room; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }

 private:
  struct Entry {
    Instance* instance = nullptr;  // null while it is being constructed
    void* memory = nullptr;
    std::size_t size = 0;
  };
  using Instances = std::vector<Entry>;

  struct Scene {
    Room room;
    Instances instances;
    std::vector<std::shared_ptr<void>> shared;
  };

  template <class T, class... Arguments>
  T& create_in(Instances& instances, Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    // Its turn is taken first, so that it comes before whatever its constructor creates.
    const std::size_t turn = instances.size();
    void* memory = memory_.allocate(sizeof(T));
    instances.push_back({.memory = memory, .size = sizeof(T)});
    T* instance = new (memory) T(std::forward<Arguments>(arguments)...);
    instances[turn].instance = instance;
    give_slot(*instance);
    return *instance;
  }

  void give_slot(Instance& instance);
  void release(const Entry& entry);
  void release_all(Instances& instances);
  void release_destroyed(Instances& instances);
  void update_view();
  void change_rooms();
  void leave_room();
  void open_room(RoomId room);

  RoomBuilder build_room_;
  Input input_;
  bool running_ = true;
  int steps_per_second_ = kStepsPerSecond;

  std::pmr::unsynchronized_pool_resource memory_;
  std::deque<InstanceSlot> slots_;
  std::vector<InstanceSlot*> free_slots_;

  Instances persistent_;
  std::unique_ptr<Scene> current_ = std::make_unique<Scene>();
  std::map<RoomId, std::unique_ptr<Scene>> saved_;
  std::optional<RoomId> next_room_;

  struct Turn {
    int depth;
    int order;
    const Instance* instance;
  };
  mutable std::vector<Turn> drawing_order_;  // only kept for its memory
};

}  // namespace korvath
