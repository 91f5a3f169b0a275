/*
 * Brings in the test framework with the matchers that tests share, and makes references and
 * vectors readable in failure messages.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline void PrintTo(const RefBase& reference, std::ostream* out) {
    *out << (reference ? reference.Target()->LogLabel() : "null");
}
// Without this template, the framework's own generic PrintTo would fit a Ref<T> better than the
// conversion to RefBase.
template <class T>
void PrintTo(const Ref<T>& reference, std::ostream* out) {
    PrintTo(static_cast<const RefBase&>(reference), out);
}

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`.
testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-3f);

}  // namespace QZ::Vorlund::Engine

namespace glm {
// Lies in glm because PrintTo is looked up in the namespace of its argument.
void PrintTo(const vec3& vector, std::ostream* out);
}
