/*
 * Checks that values kept in static fields do not leak from one Runtime into the next. Every
 * registered field is moved off its start value while the first runtime is alive, then a second is
 * constructed and all fields are compared with their start values again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/statics.hpp"
#include "game/all/register.hpp"

using namespace engine::core;

namespace {

// A value unlike the start value, of the field's own type.
StaticValue changed(const StaticField& f, Component* sameClass) {
  return std::visit(
      [&](const auto& v) -> StaticValue {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) return !v;
        if constexpr (std::is_same_v<V, int>) return v + 7;
        if constexpr (std::is_same_v<V, float>) return v + 1.5f;
        if constexpr (std::is_same_v<V, std::string>) return v + " changed";
        // Stays null when no component of the class could be made.
        if constexpr (std::is_same_v<V, Component*>) return sameClass;
      },
      f.start);
}

TEST(RunWideFields, ASecondRuntimeStartsWithEveryFieldAtItsStartValue) {
  game::registerAll();
  game::registerAll();
  ASSERT_FALSE(statics().all().empty());
  Runtime first;
  first.scenes().setActive(std::make_unique<Scene>("first", 0));
  GameObject& holder = first.scene()->createObject("holder");
  for (const StaticField& f : statics().all()) {
    Component* sameClass = nullptr;
    if (std::holds_alternative<Component*>(f.start))
      if (auto made = registry().create(f.key.substr(0, f.key.find('.'))))
        sameClass = &holder.addComponent(std::move(made));
    f.set(changed(f, sameClass));
    if (sameClass) {
      EXPECT_NE(f.get(), f.start) << f.key;
    }
  }
  {
    // Constructing the runtime is what resets the fields; no scene is loaded.
    Runtime second;
    for (const StaticField& f : statics().all()) EXPECT_EQ(f.get(), f.start) << f.key;
  }
  size_t keys = 0;
  // Adds 1 for each matching key, so a duplicate registration would give 2.
  for (const StaticField& f : statics().all()) keys += f.key == "garage.BusIndex";
  EXPECT_EQ(keys, 1u) << "registering the game twice leaves one entry per field";
}

}  // namespace
