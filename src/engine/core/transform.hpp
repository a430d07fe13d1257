// Transform: local position, rotation (quaternion) and scale under a parent.
// World values are computed through the parent chain on request.
#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine::core {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 p);
  void setRotation(Quat q);

  Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
  Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }
  Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }

  // Turns forward towards target, keeping world +Y (or the given up) as up.
  void lookAt(Vec3 target, Vec3 worldUp = {0, 1, 0});
  void rotateLocal(Vec3 axis, float degrees);
  void rotateWorld(Vec3 axis, float degrees);
  void translate(Vec3 delta) { setPosition(position() + delta); }

  Mat4 localToWorld() const;
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int i) const { return children_.at(static_cast<size_t>(i)); }
  // Re-parents keeping the local values (the scene file's rule).
  void setParent(Transform* parent);

  // Bumped on every change of this transform or of a parent; cheap change tests.
  unsigned version() const;

 private:
  void touch();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  unsigned version_ = 0;
};

}  // namespace engine::core
