// Small vector maths for the whole engine: +Y up, forward is +Z, metres.
#pragma once

#include <cmath>

namespace engine::core {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  Vec3& operator-=(Vec3 b) { return *this = *this - b; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float l = length();
    return l > 1e-9f ? *this / l : Vec3{};
  }
};

inline float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline Vec3 scaled(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

// Unit quaternion; rotations compose right to left like matrices.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  static Quat axisAngle(Vec3 axis, float radians) {
    Vec3 a = axis.normalized();
    float s = std::sin(radians * 0.5f);
    return {a.x * s, a.y * s, a.z * s, std::cos(radians * 0.5f)};
  }
  // Yaw about +Y, then pitch about +X, then roll about +Z (degrees), applied Z, X, Y.
  static Quat euler(Vec3 degrees) {
    return axisAngle({0, 1, 0}, degrees.y * kDegToRad) * axisAngle({1, 0, 0}, degrees.x * kDegToRad) *
           axisAngle({0, 0, 1}, degrees.z * kDegToRad);
  }
  static Quat yaw(float degrees) { return axisAngle({0, 1, 0}, degrees * kDegToRad); }
  // The rotation that turns +Z onto forward with +Y as near to up as possible.
  static Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

  friend Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vec3 operator*(Quat q, Vec3 v) {
    Vec3 u{q.x, q.y, q.z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * q.w + cross(u, t);
  }
  Quat conjugate() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Degrees about +Y from 0 to 360, where 90 turns +Z onto +X.
  float yawDegrees() const;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// Column-major 4x4 matrix, as OpenGL takes it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  static Mat4 perspective(float fovYRadians, float aspect, float zNear, float zFar);
  static Mat4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up);
  // The view matrix of an eye at EYE whose screen axes are RIGHT and UP, looking along FORWARD.
  static Mat4 view(Vec3 eye, Vec3 right, Vec3 up, Vec3 forward);
  friend Mat4 operator*(const Mat4& a, const Mat4& b);
  Vec3 transformPoint(Vec3 p) const;
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine::core
