/*
 * Gives tests the core fixture with this module's types registered, unless another registration
 * function is passed.
 */
#pragma once

#include "vorlund-core/tests/support/CoreTest.h"
#include "vorlund-weave/WeaveTypes.h"

namespace QZ::Vorlund::Weave {

class WeaveTest : public CoreTest {
protected:
    explicit WeaveTest(void (*registerTypes)(TypeRegistry&) = &RegisterWeaveTypes)
        : CoreTest(registerTypes) {}
};

}  // namespace QZ::Vorlund::Weave
