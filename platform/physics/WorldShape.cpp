#include "platform/physics/WorldShape.h"

#include <cmath>

namespace fen {

namespace {

bool sphereSphere(const WorldShape& a, const WorldShape& b) {
    glm::vec3 d = a.center() - b.center();
    float reach = a.radius() + b.radius();
    return glm::dot(d, d) <= reach * reach;
}

bool sphereBox(const WorldShape& sphere, const WorldShape& box) {
    glm::vec3 local = glm::inverse(box.rotation()) * (sphere.center() - box.center());
    glm::vec3 nearest = glm::clamp(local, -box.halfExtents(), box.halfExtents());
    glm::vec3 d = local - nearest;
    return glm::dot(d, d) <= sphere.radius() * sphere.radius();
}

// Separating axes: the three axes of each box and the nine cross products of their edges.
bool boxBox(const WorldShape& a, const WorldShape& b) {
    constexpr float parallel = 1e-6f;
    const glm::mat3 A = a.axes();
    const glm::mat3 B = b.axes();
    const glm::vec3& ea = a.halfExtents();
    const glm::vec3& eb = b.halfExtents();
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(A[i], B[j]);
            absR[i][j] = std::fabs(r[i][j]) + parallel;
        }
    glm::vec3 d = b.center() - a.center();
    glm::vec3 t(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(along) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

Bounds WorldShape::bounds() const {
    glm::vec3 reach;
    if (shapeKind == Kind::Sphere) {
        reach = glm::vec3(half.x);
    } else {
        glm::mat3 frame = axes();
        for (int k = 0; k < 3; ++k)
            reach[k] = std::fabs(frame[0][k]) * half.x + std::fabs(frame[1][k]) * half.y + std::fabs(frame[2][k]) * half.z;
    }
    return {middle - reach, middle + reach};
}

bool WorldShape::overlaps(const WorldShape& other) const {
    if (shapeKind == Kind::Sphere && other.shapeKind == Kind::Sphere) return sphereSphere(*this, other);
    if (shapeKind == Kind::Sphere) return sphereBox(*this, other);
    if (other.shapeKind == Kind::Sphere) return sphereBox(other, *this);
    return boxBox(*this, other);
}

}  // namespace fen
