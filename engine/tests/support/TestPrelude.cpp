/*
 * Holds the vector matcher, which accepts a distance equal to the tolerance, and the printing of
 * vectors in failure messages.
 */
#include "engine/tests/support/TestPrelude.h"

namespace QZ::Vorlund::Engine {

namespace {

MATCHER_P2(IsWithin, expected, tolerance, "") {
    return Distance(arg, expected) <= tolerance;
}

}  // namespace

testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance) {
    return IsWithin(expected, tolerance);
}

}  // namespace QZ::Vorlund::Engine

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
