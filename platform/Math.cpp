/*
 * Implements the rotation, interpolation and stepping functions declared in the header. Building a
 * rotation from angles and interpolating use float, while reading angles back, looking along a
 * direction and accumulating turns work in double and narrow to float at the end. The Euler
 * functions share one order, yaw * pitch * roll, so changing it in one place breaks the others.
 */
#include "platform/Math.h"

#include <algorithm>

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRadD = kPi / 180.0;
constexpr double kRadToDegD = 180.0 / kPi;

// Into [0, 360), then to the nearest 1e-4 degree (which may land on 360: that is 0).
float snapDegrees(double d) {
    // fmod keeps the sign of its input, hence the added turn: -40.00002 becomes 319.99998, which
    // rounds to 320.
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    d = std::round(d * 1e4) / 1e4;
    if (d >= 360.0) d -= 360.0;
    return float(d + 0.0);  // never -0
}

struct QuatD {
    double x, y, z, w;
};
// Same product as Quat::operator*, in double; the right-hand factor acts first.
QuatD mul(QuatD a, QuatD o) {
    return {a.w * o.x + a.x * o.w + a.y * o.z - a.z * o.y, a.w * o.y - a.x * o.z + a.y * o.w + a.z * o.x,
            a.w * o.z + a.x * o.y - a.y * o.x + a.z * o.w, a.w * o.w - a.x * o.x - a.y * o.y - a.z * o.z};
}
// The axis must have unit length, since it is not normalised here.
QuatD axisTurn(double degrees, double ax, double ay, double az) {
    const double h = degrees * kDegToRadD * 0.5, s = std::sin(h);
    return {ax * s, ay * s, az * s, std::cos(h)};
}
}  // namespace

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = mathf::clamp01(t);
    return a + (b - a) * t;
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxStep) {
    Vec3 d = target - current;
    float len = d.length();
    // The zero test matters when maxStep is negative: without it, equal points would reach the
    // division by len.
    if (len <= maxStep || len == 0.0f) return target;
    return current + d / len * maxStep;
}

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float h = degrees * kDegToRad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::euler(float pitchX, float yawY, float rollZ) {
    return angleAxis(yawY, Vec3::up()) * angleAxis(pitchX, Vec3::right()) * angleAxis(rollZ, Vec3::forward());
}

Vec3 Quat::eulerAngles() const {
    // Inverse of yaw * pitch * roll, from the rotation matrix m: pitch from -m12 over the length
    // of (m02, m22) rather than an arcsine, which loses half its digits near straight up.
    const double qx = x, qy = y, qz = z, qw = w;
    const double sinPitch = 2.0 * (qw * qx - qy * qz);  // -m12
    const double m02 = 2.0 * (qx * qz + qw * qy), m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    // cosPitch is a square root and so not negative, which keeps pitch within -90 to 90 before
    // snapping: a pitch of 100 reads back as 80, with yaw and roll each half a turn round.
    const double pitch = std::atan2(sinPitch, cosPitch);
    double yaw, roll;
    // Here m02 and m22 are both nearly zero, so their ratio would give a meaningless yaw.
    if (cosPitch < 1e-5) {
        // Straight up or down: only yaw -/+ roll is known; it all goes to yaw.
        yaw = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        roll = 0;
    } else {
        // Both arguments carry the same factor, the cosine of pitch, which cancels in atan2.
        yaw = std::atan2(m02, m22);
        roll = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return {snapDegrees(pitch * kRadToDegD), snapDegrees(yaw * kRadToDegD), snapDegrees(roll * kRadToDegD)};
}

std::optional<Quat> Quat::lookRotation(Vec3 forward, Vec3 up) {
    const double fl = std::sqrt(double(forward.x) * forward.x + double(forward.y) * forward.y +
                                double(forward.z) * forward.z);
    if (!(fl >= 1e-6)) return std::nullopt;  // also NaN
    const double f[3] = {forward.x / fl, forward.y / fl, forward.z / fl};
    const double ul = std::sqrt(double(up.x) * up.x + double(up.y) * up.y + double(up.z) * up.z);
    if (!(ul >= 1e-6)) return std::nullopt;
    const double u0[3] = {up.x / ul, up.y / ul, up.z / ul};
    // right = up x forward (left-handed: y up, z forward gives x right)
    double r[3] = {u0[1] * f[2] - u0[2] * f[1], u0[2] * f[0] - u0[0] * f[2], u0[0] * f[1] - u0[1] * f[0]};
    // With f and u0 of unit length, this is the sine of the angle between them.
    const double rl = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    if (!(rl >= 1e-6)) return std::nullopt;  // forward parallel to up
    for (double& c : r) c /= rl;
    // The given up need not be perpendicular to forward: for forward (0, 0, 1) and up (0, 1, 1), r
    // is (1, 0, 0) and u becomes (0, 1, 0).
    const double u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]};
    // Columns r, u, f of the rotation matrix m[row][col].
    const double m00 = r[0], m01 = u[0], m02 = f[0];
    const double m10 = r[1], m11 = u[1], m12 = f[1];
    const double m20 = r[2], m21 = u[2], m22 = f[2];
    double qx, qy, qz, qw;
    const double trace = m00 + m11 + m22;
    // Each branch divides by four times a component that is well away from zero. Facing backwards
    // gives a trace of -1 and qw of 0, so the m11 branch runs instead, with s = 4 and qy = 1.
    if (trace > 0) {
        double s = std::sqrt(trace + 1.0) * 2;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quat{float(qx), float(qy), float(qz), float(qw)};
}

Quat turned(Quat q, Vec3 degrees) {
    const QuatD turn =
        mul(mul(axisTurn(degrees.y, 0, 1, 0), axisTurn(degrees.x, 1, 0, 0)), axisTurn(degrees.z, 0, 0, 1));
    const QuatD r = mul({q.x, q.y, q.z, q.w}, turn);
    const double n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    // A zero or NaN length cannot be normalised, so q comes back unturned.
    if (!(n > 0)) return q;
    return {float(r.x / n), float(r.y / n), float(r.z / n), float(r.w / n)};
}

Quat slerp(Quat a, Quat b, float t) {
    t = mathf::clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // b and -b are the same rotation; flipping the sign takes the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Nearly equal rotations would divide by a sine close to zero, and a dot product rounded above
    // 1 would make acos return NaN. Linear weights avoid both, and the final normalisation
    // restores unit length.
    if (d > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        float th = std::acos(d);
        float s = std::sin(th);
        wa = std::sin((1 - t) * th) / s;
        wb = std::sin(t * th) / s;
    }
    Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / n, r.y / n, r.z / n, r.w / n};
}

namespace mathf {
float moveTowards(float current, float target, float maxStep) {
    if (std::fabs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}
bool approximately(float a, float b) {
    // The second term is a floor of about 9.5e-7 for values near zero; at 1000 the relative term
    // allows about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}
}  // namespace mathf
