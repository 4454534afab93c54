// math.hpp - the few vector types the engine and the game share: 3-vectors, rotations about
// any axis as quaternions (the 2D game turns only about z), colours.
#pragma once

#include <cmath>

namespace platform {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vec3 scaled(Vec3 a, Vec3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }
    friend bool operator==(Vec3, Vec3) = default;
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Within 0 and 1; not-a-number reads as 0 (a fault upstream must not poison a bar).
inline float clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat identity() { return {}; }
    static Quat fromDegreesZ(float degrees) {
        const float half = degrees * 0.5f * 3.14159265f / 180.0f;
        return {0, 0, std::sin(half), std::cos(half)};
    }
    // Rotation about z in degrees, in (-180, 180].
    float degreesZ() const {
        return std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (y * y + z * z)) * 180.0f / 3.14159265f;
    }
    friend Quat operator*(Quat a, Quat b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    Quat inverse() const { return {-x, -y, -z, w}; }
    Vec3 rotate(Vec3 v) const {
        // v' = v + 2w(q x v) + 2q x (q x v)
        const Vec3 q{x, y, z};
        const Vec3 t = cross(q, v) * 2.0f;
        return v + t * w + cross(q, t);
    }
    friend bool operator==(Quat, Quat) = default;

private:
    static Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
};

// A rotation and scale (a 3 x 3 matrix, by rows) and then a translation: an object's whole
// local-to-world mapping, composed once so that many points cost one matrix product each.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 apply(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + t.x, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + t.y,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + t.z};
    }
    // The mapping of a parent applied after this one.
    static Affine of(Quat rotation, Vec3 scale, Vec3 position) {
        Affine a;
        a.t = position;
        if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0) {  // most objects: no rotation to work out
            a.m[0][0] = scale.x, a.m[1][1] = scale.y, a.m[2][2] = scale.z;
            return a;
        }
        const Vec3 ex = rotation.rotate({scale.x, 0, 0}), ey = rotation.rotate({0, scale.y, 0}), ez = rotation.rotate({0, 0, scale.z});
        a.m[0][0] = ex.x, a.m[0][1] = ey.x, a.m[0][2] = ez.x;
        a.m[1][0] = ex.y, a.m[1][1] = ey.y, a.m[1][2] = ez.y;
        a.m[2][0] = ex.z, a.m[2][1] = ey.z, a.m[2][2] = ez.z;
        return a;
    }
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        Affine r;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) r.m[i][j] = outer.m[i][0] * inner.m[0][j] + outer.m[i][1] * inner.m[1][j] + outer.m[i][2] * inner.m[2][j];
        }
        r.t = outer.apply(inner.t);
        return r;
    }
};

// Colour with channels in 0..1; `a` is the opacity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
};

}  // namespace platform
