#include "platform/core/Math.h"

#include <cmath>

namespace Engine {

Quat EulerToQuat(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * Deg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(degrees.y * Deg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(degrees.z * Deg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 QuatToEuler(const Quat& rotation) {
    // R = Ry * Rx * Rz; with m(r, c) the row r, column c element:
    // m(1,2) = -sin x, m(0,2) / m(2,2) = tan y, m(1,0) / m(1,1) = tan z.
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int r, int c) { return m[c][r]; };
    const float sx = -at(1, 2);
    float x, y, z;
    if (std::fabs(sx) > 0.99999f) {
        // Gimbal lock: Z and Y turn about the same axis; put it all in Y.
        x = std::copysign(90.0f, sx);
        y = std::atan2(-at(2, 0), at(0, 0)) * Rad2Deg;
        z = 0.0f;
    } else {
        x = std::asin(sx) * Rad2Deg;
        y = std::atan2(at(0, 2), at(2, 2)) * Rad2Deg;
        z = std::atan2(at(1, 0), at(1, 1)) * Rad2Deg;
    }
    return {NormalizeAngle(x), NormalizeAngle(y), NormalizeAngle(z)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const float length = glm::length(axis);
    if (length <= 0.0f) return IdentityQuat();
    return glm::angleAxis(degrees * Deg2Rad, axis / length);
}

}  // namespace Engine
