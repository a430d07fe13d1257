// Weak handles to objects and components: what a routine keeps across its waits in
// place of a pointer. A handle gives the object, or null once the object is destroyed
// or its scene unloaded; it never leads to freed memory. It is a slot number and that
// slot's generation in one table of every live object, so taking, copying and checking
// a handle allocate nothing. A freed slot moves its generation on: a handle to a
// destroyed object never reaches the object that later takes its slot.
// The table is the frame loop's: objects are made and handles checked on its thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::core {

class GameObject;

class ObjectHandle {
 public:
  ObjectHandle() = default;
  // Converts as a pointer is passed; a null object gives an empty handle.
  ObjectHandle(const GameObject* object);
  ObjectHandle(const GameObject& object) : ObjectHandle(&object) {}

  // The object while it lives; null once it is destroyed (at the end of the frame that
  // destroyed it) or its scene has unloaded.
  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// A component lives as long as its object; its handle is the object's and the component.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* component) : owner_(component ? &component->gameObject() : nullptr), component_(component) {}

  // The component while it and its object live, else null.
  T* get() const { return owner_.get() && !component_->destroyed() ? component_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Handle&, const Handle&) = default;

 private:
  ObjectHandle owner_;
  T* component_ = nullptr;
};

namespace handles {
// Called by GameObject: a slot when an object is made, freed when it goes.
std::uint32_t acquire(GameObject& object);
void release(std::uint32_t slot);
// How many slots the table holds (live objects and free slots kept for reuse).
std::size_t capacity();
}  // namespace handles

}  // namespace engine::core
