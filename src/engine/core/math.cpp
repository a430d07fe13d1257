/*
 * Builds rotations and matrices for column vectors: translation sits in column 3, and a * b
 * applies b first. The view and projection builders share one convention, in which the eye looks
 * down -Z, so view() negates the forward axis and perspective() takes w from -z.
 */
#include "engine/core/math.hpp"

namespace engine::core {

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  // normalized() gives length 1, or 0 for a near-zero vector, so 0.5 separates the two; no
  // direction yields the identity.
  if (f.length() < 0.5f) return {};
  Vec3 r = cross(up, f);
  // When up is parallel to f the cross product vanishes and +Z stands in: looking along +Y gives r
  // = (-1, 0, 0). If f lies along Z as well, +X is used.
  if (r.length() < 1e-6f) r = cross(Vec3{0, 0, 1}, f);
  if (r.length() < 1e-6f) r = {1, 0, 0};
  r = r.normalized();
  Vec3 u = cross(f, r);
  // Rotation matrix columns r, u, f to quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch keeps the divisor s well away from zero. A half turn about +Y has diagonal -1, 1,
  // -1 and trace -1, so the m11 branch runs: s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

float Quat::yawDegrees() const {
  Vec3 f = (*this) * Vec3{0, 0, 1};
  float deg = std::atan2(f.x, f.z) * kRadToDeg;
  // atan2 gives -180 to 180, so facing -X reads -90 and becomes 270. A tiny negative angle can
  // round to exactly 360 here, which the next test turns into 0.
  if (deg < 0) deg += 360.0f;
  if (deg >= 360.0f) deg -= 360.0f;
  return deg;
}

// Scales, then rotates, then moves: each rotation column is multiplied by its own axis scale. The
// formula needs a unit quaternion.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Mat4 out;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  out.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
  out.at(1, 0) = (2 * (xy + wz)) * s.x;
  out.at(2, 0) = (2 * (xz - wy)) * s.x;
  out.at(0, 1) = (2 * (xy - wz)) * s.y;
  out.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
  out.at(2, 1) = (2 * (yz + wx)) * s.y;
  out.at(0, 2) = (2 * (xz + wy)) * s.z;
  out.at(1, 2) = (2 * (yz - wx)) * s.z;
  out.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
  out.at(0, 3) = t.x;
  out.at(1, 3) = t.y;
  out.at(2, 3) = t.z;
  return out;
}

Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
  Mat4 out;
  float t = 1.0f / std::tan(fovY * 0.5f);
  // A new Mat4 is the identity, and the 1 left in its last corner would be added to w.
  for (float& v : out.m) v = 0;
  out.at(0, 0) = t / aspect;
  out.at(1, 1) = t;
  // Depth runs from -1 at the near plane to 1 at the far one. With n = 1 and f = 3 the terms are
  // -2 and -3, so z = -3 gives 3, divided by w = 3.
  out.at(2, 2) = (f + n) / (n - f);
  out.at(2, 3) = 2 * f * n / (n - f);
  out.at(3, 2) = -1;
  return out;
}

Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
  Mat4 out;
  out.at(0, 0) = 2 / (r - l);
  out.at(1, 1) = 2 / (t - b);
  out.at(2, 2) = -2 / (f - n);
  out.at(0, 3) = -(r + l) / (r - l);
  out.at(1, 3) = -(t + b) / (t - b);
  out.at(2, 3) = -(f + n) / (f - n);
  return out;
}

Mat4 Mat4::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
  Vec3 f = (target - eye).normalized();
  // up must not be parallel to the line of sight, or s becomes zero.
  Vec3 s = cross(f, up).normalized();
  return view(eye, s, cross(s, f), f);
}

Mat4 Mat4::view(Vec3 eye, Vec3 right, Vec3 up, Vec3 forward) {
  Mat4 out;
  out.at(0, 0) = right.x;
  out.at(0, 1) = right.y;
  out.at(0, 2) = right.z;
  out.at(1, 0) = up.x;
  out.at(1, 1) = up.y;
  out.at(1, 2) = up.z;
  out.at(2, 0) = -forward.x;
  out.at(2, 1) = -forward.y;
  out.at(2, 2) = -forward.z;
  // Moves the eye to the origin, measured along the new axes.
  out.at(0, 3) = -dot(right, eye);
  out.at(1, 3) = -dot(up, eye);
  out.at(2, 3) = dot(forward, eye);
  return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.at(r, k) * b.at(k, c);
      out.at(r, c) = s;
    }
  return out;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // Projective results are divided by w; a w of 0 has no finite point, so the undivided values are
  // returned.
  if (w != 0 && w != 1) return {x / w, y / w, z / w};
  return {x, y, z};
}

}  // namespace engine::core
