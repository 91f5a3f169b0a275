#pragma once

#include "vorlund-weave/tests/support/WeaveTest.h"
#include "game/GameTypes.h"

namespace QZ::Game {

class GameTest : public WeaveTest {
protected:
    explicit GameTest(void (*registerTypes)(TypeRegistry&) = &RegisterGameTypes)
        : WeaveTest(registerTypes) {}
};

}  // namespace QZ::Game
