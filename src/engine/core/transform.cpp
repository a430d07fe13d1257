/*
 * Stores local values and derives world values by walking up the parents on each call, with
 * nothing cached. The world setters convert into the parent's space and end in the local setters,
 * so each change, re-parenting included, reaches touch() and raises the version of the whole
 * subtree.
 */
#include "engine/core/transform.hpp"

#include <algorithm>

#include "engine/core/gameobject.hpp"
#include "engine/core/scene.hpp"

namespace engine::core {

void Transform::touch() {
  ++version_;
  for (Transform* c : children_) c->touch();
}

unsigned Transform::version() const { return version_; }

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  touch();
}
void Transform::setLocalRotation(Quat q) {
  // World-to-local conversion uses the conjugate as the inverse, which holds only for unit
  // quaternions.
  localRotation_ = q.normalized();
  touch();
}
void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  touch();
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  return parent_->localToWorld().transformPoint(localPosition_);
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  return (parent_->rotation() * localRotation_).normalized();
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return scaled(parent_->lossyScale(), localScale_);
}

void Transform::setPosition(Vec3 p) {
  if (!parent_) {
    setLocalPosition(p);
    return;
  }
  setLocalPosition(parent_->inverseTransformPoint(p));
}

void Transform::setRotation(Quat q) {
  if (!parent_) {
    setLocalRotation(q);
    return;
  }
  setLocalRotation(parent_->rotation().conjugate() * q);
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // A target at our own position gives no direction, so the rotation stays as it is.
  if (dir.length() < 1e-6f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

void Transform::rotateLocal(Vec3 axis, float degrees) {
  // Multiplying on the right turns about the object's own axis; rotateWorld multiplies on the left
  // to turn about a world axis.
  setLocalRotation(localRotation_ * Quat::axisAngle(axis, degrees * kDegToRad));
}

void Transform::rotateWorld(Vec3 axis, float degrees) {
  setRotation(Quat::axisAngle(axis, degrees * kDegToRad) * rotation());
}

Mat4 Transform::localToWorld() const {
  Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
  if (!parent_) return local;
  return parent_->localToWorld() * local;
}

// Undoes position, rotation and scale in that order: with the origin at x = 10, no rotation and
// scale 2, world x = 14 becomes 2. An axis with scale near zero is divided by 1 instead.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = rotation().conjugate() * (world - position());
  Vec3 s = lossyScale();
  auto safe = [](float v) { return std::abs(v) > 1e-9f ? v : 1.0f; };
  return {p.x / safe(s.x), p.y / safe(s.y), p.z / safe(s.z)};
}

void Transform::setParent(Transform* parent) {
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  gameObject().scene().structureChanged();
  touch();
}

}  // namespace engine::core
