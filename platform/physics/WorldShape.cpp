/*
 * Tests world shapes against one another and finds their bounds and nearest points. overlaps()
 * picks a routine by the two kinds: pairs with a capsule go through roundedOverlaps(), which
 * measures from the capsule's segment, and the rest go to sphereSphere(), sphereBox() or boxBox().
 * The box routines work in a box's own frame, where the nearest point of the box is a plain clamp.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace fen {

namespace {

bool sphereSphere(const WorldShape& a, const WorldShape& b) {
    glm::vec3 d = a.center() - b.center();
    float reach = a.radius() + b.radius();
    // Comparing squares saves a root, and <= makes touching count: radii 1 and 2 with centres 3
    // apart give 9 <= 9.
    return glm::dot(d, d) <= reach * reach;
}

bool sphereBox(const WorldShape& sphere, const WorldShape& box) {
    glm::vec3 local = glm::inverse(box.rotation()) * (sphere.center() - box.center());
    // A centre inside the box clamps to itself, so the distance is 0 and the shapes overlap.
    glm::vec3 nearest = glm::clamp(local, -box.halfExtents(), box.halfExtents());
    glm::vec3 d = local - nearest;
    return glm::dot(d, d) <= sphere.radius() * sphere.radius();
}

// Separating axes: the three axes of each box and the nine cross products of their edges.
bool boxBox(const WorldShape& a, const WorldShape& b) {
    // Edges that are nearly parallel have a cross product near zero, where rounding alone could
    // look like a gap. This padding enlarges the projected sizes, so such cases lean towards
    // overlap.
    constexpr float parallel = 1e-6f;
    const glm::mat3 A = a.axes();
    const glm::mat3 B = b.axes();
    const glm::vec3& ea = a.halfExtents();
    const glm::vec3& eb = b.halfExtents();
    glm::mat3 r;
    glm::mat3 absR;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // r[i][j] is the cosine between axis i of a and axis j of b; the loops below reuse it
            // instead of projecting again.
            r[i][j] = glm::dot(A[i], B[j]);
            absR[i][j] = std::fabs(r[i][j]) + parallel;
        }
    glm::vec3 d = b.center() - a.center();
    glm::vec3 t(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    for (int i = 0; i < 3; ++i) {
        // The half size of b projected on axis i of a: half extents (2, 1, 1) turned 45 degrees
        // about z reach about 1.41 + 0.71 = 2.12 along x.
        float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The centre offset t is held in a's frame, so column j of r turns it into the offset
        // along b's axis j.
        float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3;
        int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3;
            int j2 = (j + 2) % 3;
            // The axis is A[i] x B[j], at right angles to both, so A[i] and B[j] add nothing and
            // two extents of each box remain. It isn't normalised: both sides of the comparison
            // carry the same length factor.
            float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(along) > ra + rb) return false;
        }
    }
    return true;
}

// Closest points of segments p1-q1 and p2-q2 (either may be a point), as parameters along each.
void closestOnSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2, float& s,
                       float& t) {
    // Compared with squared lengths, so a segment shorter than about 1e-6 is treated as a point
    // and is never divided by.
    constexpr float tiny = 1e-12f;
    glm::vec3 d1 = q1 - p1;
    glm::vec3 d2 = q2 - p2;
    glm::vec3 r = p1 - p2;
    float a = glm::dot(d1, d1);
    float e = glm::dot(d2, d2);
    float f = glm::dot(d2, r);
    if (a <= tiny && e <= tiny) {
        s = t = 0.0f;
        return;
    }
    if (a <= tiny) {
        s = 0.0f;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    float c = glm::dot(d1, r);
    if (e <= tiny) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    float b = glm::dot(d1, d2);
    float denominator = a * e - b * b;
    // Parallel segments bring the denominator to 0; s then starts at 0 and the steps below correct
    // it. For (0,0,0)-(2,0,0) and (1,1,0)-(3,1,0), t comes out as -0.5, is set to 0, and s becomes
    // 0.5.
    s = denominator > tiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    // Once t is clamped to an end, the old s no longer belongs to it, so s is solved again for
    // that end point.
    if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

float segmentDistance(const WorldShape& a, const WorldShape& b) {
    float s = 0.0f;
    float t = 0.0f;
    closestOnSegments(a.segmentStart(), a.segmentEnd(), b.segmentStart(), b.segmentEnd(), s, t);
    glm::vec3 onA = glm::mix(a.segmentStart(), a.segmentEnd(), s);
    glm::vec3 onB = glm::mix(b.segmentStart(), b.segmentEnd(), t);
    return glm::length(onA - onB);
}

// The distance from a box to the nearest point of a segment. Distance to a convex box is convex
// along the segment, so a golden-section search over it finds the minimum.
float segmentBoxDistance(const glm::vec3& from, const glm::vec3& to, const WorldShape& box) {
    glm::quat back = glm::inverse(box.rotation());
    // Both ends move into the box's frame once, so that each distance sample is a clamp without a
    // rotation.
    glm::vec3 a = back * (from - box.center());
    glm::vec3 b = back * (to - box.center());
    auto distanceAt = [&](float t) {
        glm::vec3 p = glm::mix(a, b, t);
        return glm::length(p - glm::clamp(p, -box.halfExtents(), box.halfExtents()));
    };
    constexpr float golden = 0.618034f;
    float low = 0.0f;
    float high = 1.0f;
    // Each pass keeps 0.618 of the interval, so the 1e-5 width is reached after about 24 passes;
    // 40 is a cap.
    for (int i = 0; i < 40 && high - low > 1e-5f; ++i) {
        float m1 = high - golden * (high - low);
        float m2 = low + golden * (high - low);
        if (distanceAt(m1) <= distanceAt(m2))
            high = m2;
        else
            low = m1;
    }
    // The search closes in on an end without landing on it, so both ends are measured as well.
    return std::min({distanceAt(0.5f * (low + high)), distanceAt(0.0f), distanceAt(1.0f)});
}

// a must be the capsule. The box case comes first because radius() of a box would return its x
// half extent; a sphere as b works as a segment of no length.
bool roundedOverlaps(const WorldShape& a, const WorldShape& b) {
    if (b.kind() == WorldShape::Kind::Box) return segmentBoxDistance(a.segmentStart(), a.segmentEnd(), b) <= a.radius();
    return segmentDistance(a, b) <= a.radius() + b.radius();
}

}  // namespace

Bounds WorldShape::bounds() const {
    glm::vec3 reach;
    if (shapeKind == Kind::Sphere) {
        reach = glm::vec3(half.x);
    } else if (shapeKind == Kind::Capsule) {
        // A capsule of radius 1 and half length 2 lying along x reaches (3, 1, 1).
        reach = glm::abs(turn * glm::vec3(0.0f, half.y, 0.0f)) + glm::vec3(half.x);
    } else {
        glm::mat3 frame = axes();
        for (int k = 0; k < 3; ++k)
            reach[k] =
                std::fabs(frame[0][k]) * half.x + std::fabs(frame[1][k]) * half.y + std::fabs(frame[2][k]) * half.z;
    }
    return {middle - reach, middle + reach};
}

bool WorldShape::overlaps(const WorldShape& other) const {
    if (shapeKind == Kind::Capsule) return roundedOverlaps(*this, other);
    if (other.shapeKind == Kind::Capsule) return roundedOverlaps(other, *this);
    if (shapeKind == Kind::Sphere && other.shapeKind == Kind::Sphere) return sphereSphere(*this, other);
    if (shapeKind == Kind::Sphere) return sphereBox(*this, other);
    if (other.shapeKind == Kind::Sphere) return sphereBox(other, *this);
    return boxBox(*this, other);
}

glm::vec3 WorldShape::nearestPoint(const glm::vec3& point) const {
    if (shapeKind == Kind::Box) {
        glm::vec3 local = glm::inverse(turn) * (point - middle);
        return middle + turn * glm::clamp(local, -half, half);
    }
    glm::vec3 from = segmentStart();
    glm::vec3 along = segmentEnd() - from;
    float lengthSquared = glm::dot(along, along);
    // A sphere's segment has no length, and t = 0 then avoids 0 / 0.
    float t = lengthSquared > 0.0f ? std::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    glm::vec3 core = from + along * t;
    glm::vec3 out = point - core;
    float d = glm::length(out);
    // For a sphere of radius 1 at the origin, the point (0, 0, 4) is scaled by 1 / 4 to (0, 0, 1).
    return d <= half.x ? point : core + out * (half.x / d);
}

}  // namespace fen
