/*
 * Runs tests with the game's types registered, unless a derived fixture passes another
 * registration function.
 */
#pragma once

#include "game/GameTypes.h"
#include "vorlund-weave/tests/support/WeaveTest.h"

namespace QZ::Game {

class GameTest : public WeaveTest {
protected:
    explicit GameTest(void (*registerTypes)(TypeRegistry&) = &RegisterGameTypes)
        : WeaveTest(registerTypes) {}
};

}  // namespace QZ::Game
