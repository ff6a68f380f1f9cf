#pragma once
#include <cmath>
#include <optional>

/// Small vector and rotation types. Left-handed, y up, z forward, x right; angles in degrees
/// where a function says so. Floats are the game's 32-bit values. The rotation convention
/// (Euler order, read-back range, turning, look-at) is written once, in Transform.h.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
/// Linear interpolation with t clamped to [0, 1].
Vec3 lerp(Vec3 a, Vec3 b, float t);
/// Moves `current` towards `target` by at most `maxStep` units.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep);

/// A unit quaternion rotation.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {}; }
    /// Rotation by Euler angles in degrees: roll about z first, then pitch about x, then yaw about y.
    static Quat euler(float pitchX, float yawY, float rollZ);
    static Quat euler(Vec3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    static Quat angleAxis(float degrees, Vec3 axis);
    /// The rotation whose forward (+z) points along `forward` and whose up leans towards `up`.
    /// None when `forward` is shorter than 1e-6 or parallel to `up` (never a NaN rotation).
    static std::optional<Quat> lookRotation(Vec3 forward, Vec3 up = Vec3::up());
    /// Euler angles in degrees (x pitch, y yaw, z roll), each in [0, 360) and snapped to the
    /// nearest 1e-4 degree, so that a sum of small float turns reads back as written (320, not
    /// 319.99998). Worked out in double precision.
    Vec3 eulerAngles() const;
    // Inline: the engine's world poses and physics call these many times a frame.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    constexpr Vec3 operator*(Vec3 v) const {
        const Vec3 u{x, y, z};
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quat&) const = default;
};
/// `q` turned further by Euler `degrees` about its own axes (q * euler(degrees)), worked out in
/// double precision and normalised, so that many small turns add up to the sum of their angles
/// within 1e-4 degree where a float product would drift by more.
Quat turned(Quat q, Vec3 degrees);
/// Spherical interpolation with t clamped to [0, 1].
Quat slerp(Quat a, Quat b, float t);

/// Scalar helpers the game's tuning uses.
namespace mathf {
constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
float moveTowards(float current, float target, float maxStep);
/// Float equality within a tiny relative tolerance, as the game compares floats.
bool approximately(float a, float b);
}  // namespace mathf
