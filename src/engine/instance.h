#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace korvath {

class DrawList;
class Input;
class Instance;

// Where an instance is found. It outlives the instance, so that a handle can tell that it is gone.
struct InstanceSlot {
  Instance* instance = nullptr;
  std::uint32_t generation = 0;
};

// Moves an instance once in each step, between the steps and the end steps.
struct Motion {
  double speed = 0;
  Vec2 heading{1, 0};  // of length 1
  double friction = 0;
};

// Anything that lives in a room. Only a World makes instances; their constructor is their create event.
class Instance {
 public:
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  // For tools and tests; the game itself finds nothing by name.
  virtual std::string object_name() const = 0;

  // The events, in the order in which they come.
  virtual void on_room_start() {}
  virtual void on_alarm() {}
  virtual void on_key_press(const Input& /*input*/) {}
  virtual void step() {}
  virtual void end_step() {}
  virtual void draw(DrawList& /*list*/) const {}
  virtual void draw_on_screen(DrawList& /*list*/) const {}

  // Out of play an instance keeps its state, but gets no event, is not drawn and is found by nobody.
  bool in_play() const { return life_ == Life::in_play; }
  bool destroyed() const { return life_ == Life::destroyed; }
  void take_out_of_play() { life_ = destroyed() ? life_ : Life::out_of_play; }
  void put_into_play() { life_ = destroyed() ? life_ : Life::in_play; }
  // It stops existing at once, but its memory lasts until the step is over.
  void destroy() { life_ = Life::destroyed; }

  Vec2 position;
  int depth = 0;  // smaller depths are drawn on top
  Motion motion;

 protected:
  Instance() = default;
  explicit Instance(Vec2 at, int at_depth = 0) : position(at), depth(at_depth) {}

  void set_alarm(int steps) { alarm_ = steps; }

 private:
  friend class World;
  template <class T>
  friend class Handle;

  enum class Life : std::uint8_t { in_play, out_of_play, destroyed };

  Life life_ = Life::in_play;
  int alarm_ = 0;
  InstanceSlot* slot_ = nullptr;
};

// A reference that knows when its instance is gone. It can be taken once the instance is constructed.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(T& instance) : slot_(instance.slot_), generation_(slot_->generation) {}

  // Null unless the instance is in play.
  T* get() const {
    T* instance = get_even_out_of_play();
    return instance && instance->in_play() ? instance : nullptr;
  }

  T* get_even_out_of_play() const {
    const bool alive = slot_ && slot_->generation == generation_ && !slot_->instance->destroyed();
    return alive ? static_cast<T*>(slot_->instance) : nullptr;
  }

 private:
  const InstanceSlot* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

// The instances of one kind, oldest first.
template <class T>
class Kind {
  struct Anything {
    bool operator()(const T& /*instance*/) const { return true; }
  };

 public:
  Kind() { members_.reserve(kUsualMost); }

  T& add(T& instance) {
    std::erase_if(members_, [](const Handle<T>& member) { return !member.get_even_out_of_play(); });
    members_.emplace_back(instance);
    return instance;
  }

  // The oldest one in play that passes the test, or null.
  template <class Test = Anything>
  T* first(const Test& test = {}) const {
    for (const Handle<T>& member : members_) {
      if (T* instance = member.get(); instance && test(*instance)) return instance;
    }
    return nullptr;
  }

  template <class Test = Anything>
  int count(const Test& test = {}) const {
    const auto passes = [&](const Handle<T>& member) { return member.get() && test(*member.get()); };
    return static_cast<int>(std::count_if(members_.begin(), members_.end(), passes));
  }

  bool exists() const { return first() != nullptr; }

  // Visits those out of play as well.
  template <class Visitor>
  void for_all(const Visitor& visit) const {
    for (const Handle<T>& member : members_) {
      if (T* instance = member.get_even_out_of_play()) visit(*instance);
    }
  }

 private:
  static constexpr std::size_t kUsualMost = 8;

  std::vector<Handle<T>> members_;
};

}  // namespace korvath
