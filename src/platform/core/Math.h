// Small value types of the 2D world: vectors, colours and the float helpers the game uses.
#pragma once

#include <algorithm>
#include <cmath>

// Plain values passed by copy: the operators return new values, and only Vector3's += and -=
// change their left side. Equality compares the floats exactly, with no tolerance, so results of
// different calculations may differ slightly and compare unequal. The Lerp functions leave t as
// given, and Clamp01 is there to bound it first.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    // Needs a non-zero s for finite parts.
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
    // Saves the square root when lengths are only compared: (3, 4, 0) gives 25 here and 5 from
    // magnitude.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // A t outside 0 to 1 runs past the ends: from x = 0 to x = 10, t = 1.5 gives 15.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Colour channels r, g, b, a from 0 to 1.
struct Color {
    // The default is opaque white, and Hex relies on it for text it can't read.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(Color x, Color y) = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Alpha is blended like the other channels. Nothing is clamped, so 0.5 to 1 at t = 2 gives
    // 1.5, outside the channel range.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque white.
    static Color Hex(const char* text);
};

namespace Mathf {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Lerp(2, 6, Clamp01(1.3)) stops at 6, where the bare 1.3 would give 7.2.
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace Mathf
