#include "engine/core/handle.hpp"

#include <vector>

#include "engine/core/gameobject.hpp"

namespace engine::core {

namespace {

struct Slot {
  GameObject* object = nullptr;
  std::uint32_t generation = 0;
};

// Slot 0 stays empty: it is where every empty handle points.
struct Table {
  std::vector<Slot> slots{Slot{}};
  std::vector<std::uint32_t> free;
};

// Never destroyed: an object freed while the program exits still finds its table.
Table& table() {
  static Table& t = *new Table;
  return t;
}

}  // namespace

namespace handles {

std::uint32_t acquire(GameObject& object) {
  Table& t = table();
  std::uint32_t slot;
  if (t.free.empty()) {
    slot = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  } else {
    slot = t.free.back();
    t.free.pop_back();
  }
  t.slots[slot].object = &object;
  return slot;
}

void release(std::uint32_t slot) {
  if (slot == 0) return;
  Table& t = table();
  t.slots[slot].object = nullptr;
  ++t.slots[slot].generation;
  t.free.push_back(slot);
}

std::size_t capacity() { return table().slots.size(); }

}  // namespace handles

ObjectHandle::ObjectHandle(const GameObject* object) {
  if (!object || object->handleSlot_ == 0) return;
  slot_ = object->handleSlot_;
  generation_ = table().slots[slot_].generation;
}

GameObject* ObjectHandle::get() const {
  const Slot& s = table().slots[slot_];
  return s.generation == generation_ ? s.object : nullptr;
}

}  // namespace engine::core
