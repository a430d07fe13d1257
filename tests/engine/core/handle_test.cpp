/*
 * Checks that a handle gives its object or component while that lives and null afterwards, where a
 * raw pointer would dangle. The cases end a life in different ways: destruction at the end of a
 * frame, a parent's destruction, a scene unloading, and a slot taken over by a newer object. The
 * last case keeps handles across a routine's wait. Destroyed objects are compared by address or
 * through handles, never read.
 */
#include "engine/core/handle.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/scene.hpp"

using namespace engine::core;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Marker : Component {};

// Keeps another object and its component across a wait, as an arrival or a crash flash does.
struct Holder : Component {
  ObjectHandle target;
  Handle<Marker> marker;
  bool resumed = false;
  GameObject* seen = nullptr;
  Marker* seenMarker = nullptr;
  Routine hold() {
    // Both handles are looked up only after the wait, so they answer for the moment of use and not
    // for the moment they were stored.
    co_await seconds(0.1);
    resumed = true;
    seen = target.get();
    seenMarker = marker.get();
    if (seen) seen->name += " (seen)";
  }
};

Scene& load(Runtime& rt) {
  // The runtime owns the scene, and a second call replaces the first one, which is how a test
  // below unloads it.
  rt.scenes().setActive(std::make_unique<Scene>("s", 0));
  return *rt.scene();
}

TEST(Handles, EmptyHandlesGiveNothing) {
  EXPECT_EQ(ObjectHandle().get(), nullptr);
  EXPECT_EQ(ObjectHandle(static_cast<GameObject*>(nullptr)).get(), nullptr);
  EXPECT_EQ(Handle<Marker>().get(), nullptr);
  EXPECT_EQ(Handle<Marker>(nullptr).get(), nullptr);
  EXPECT_FALSE(ObjectHandle());
}

TEST(Handles, FindAnObjectUntilTheEndOfTheFrameThatDestroysItAndItsChildren) {
  Runtime rt;
  Scene& s = load(rt);
  GameObject& parent = s.createObject("parent");
  GameObject& child = s.createObject("child", &parent);
  Marker& m = child.addComponent<Marker>();
  GameObject& other = s.createObject("other");
  ObjectHandle hp(parent), hc(child), ho(other);
  Handle<Marker> hm(&m);
  rt.frame(kFrame);
  // Destruction is put off to the end of the frame, so the handles still find the parent and the
  // child's component until the next frame has run.
  parent.destroy();
  EXPECT_EQ(hp.get(), &parent);
  EXPECT_EQ(hm.get(), &m);
  rt.frame(kFrame);
  EXPECT_EQ(hp.get(), nullptr);
  EXPECT_EQ(hc.get(), nullptr);
  EXPECT_EQ(hm.get(), nullptr);
  EXPECT_EQ(ho.get(), &other);
}

TEST(Handles, FindNothingOnceTheirSceneUnloads) {
  Runtime rt;
  Scene& first = load(rt);
  GameObject& o = first.createObject("o");
  Marker& m = o.addComponent<Marker>();
  ObjectHandle ho(o);
  Handle<Marker> hm(&m);
  rt.frame(kFrame);
  load(rt);
  EXPECT_EQ(ho.get(), nullptr);
  EXPECT_EQ(hm.get(), nullptr);

  // A scene that has unloaded but is still held gives nothing either.
  Scene kept("kept", 1);
  GameObject& k = kept.createObject("k");
  ObjectHandle hk(k);
  kept.startScene();
  kept.unload();
  EXPECT_EQ(hk.get(), nullptr);
  // The object is still in the scene's list, so the null above comes from the unloading and not
  // from the object's memory being gone.
  EXPECT_EQ(kept.objects().size(), 1u);
}

TEST(Handles, ToAnObjectWhoseSlotIsReusedFindNothing) {
  Runtime rt;
  Scene& s = load(rt);
  GameObject& gone = s.createObject("gone");
  ObjectHandle old(gone);
  ObjectHandle copy = old;
  rt.frame(kFrame);
  gone.destroy();
  rt.frame(kFrame);
  // An unchanged capacity shows that the new object took the freed slot. Without that reuse the
  // old handles would give null anyway and the test would prove little.
  const std::size_t slots = handles::capacity();
  GameObject& next = s.createObject("next");
  ASSERT_EQ(handles::capacity(), slots) << "the new object should take the freed slot";
  ObjectHandle fresh(next);
  EXPECT_EQ(old.get(), nullptr);
  EXPECT_EQ(copy.get(), nullptr);
  EXPECT_EQ(fresh.get(), &next);
  EXPECT_NE(old, fresh);
  EXPECT_EQ(fresh, ObjectHandle(&next));
}

// The other object is destroyed while the routine waits, or lives on.
TEST(Handles, ARoutineFindsAfterItsWaitOnlyWhatStillLives) {
  for (bool destroyed : {true, false}) {
    SCOPED_TRACE(destroyed ? "destroyed while waiting" : "still there");
    Runtime rt;
    Scene& s = load(rt);
    Holder& holder = s.createObject("holder").addComponent<Holder>();
    GameObject& target = s.createObject("target");
    Marker& m = target.addComponent<Marker>();
    rt.frame(kFrame);
    holder.target = &target;
    holder.marker = &m;
    holder.startRoutine(holder.hold());
    if (destroyed) target.destroy();
    // The wait of 0.1 s is about 6 frames of 1/60 s; the limit of 12 leaves room and ends the loop
    // if the routine never resumes.
    for (int i = 0; i < 12 && !holder.resumed; ++i) rt.frame(kFrame);
    ASSERT_TRUE(holder.resumed);
    EXPECT_EQ(holder.seen, destroyed ? nullptr : &target);
    EXPECT_EQ(holder.seenMarker, destroyed ? nullptr : &m);
    EXPECT_EQ(holder.seen ? holder.seen->name : "", destroyed ? "" : "target (seen)");
  }
}

}  // namespace
