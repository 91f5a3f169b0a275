/*
 * Base fixture that passes a type registration function on to the world fixture, RegisterCoreTypes
 * unless a subclass chooses another.
 */
#pragma once

#include "engine/tests/support/WorldTest.h"
#include "vorlund-core/CoreTypes.h"

namespace QZ::Vorlund::Core {

class CoreTest : public WorldTest {
protected:
    explicit CoreTest(void (*registerTypes)(TypeRegistry&) = &RegisterCoreTypes)
        : WorldTest(registerTypes) {}
};

}  // namespace QZ::Vorlund::Core
