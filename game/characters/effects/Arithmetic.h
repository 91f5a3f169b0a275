/*
 * Names four operations and applies one to two floats, with the value on the left: subtracting 2
 * from 5 gives 3.
 */
#pragma once

#include "game/Namespace.h"

namespace QZ::Game {

enum class Arithmetic { Multiply, Divide, Subtract, Add };

/// Dividing by zero is not guarded.
constexpr float Calculate(float value, Arithmetic operation, float operand) {
    switch (operation) {
        case Arithmetic::Multiply:
            return value * operand;
        case Arithmetic::Divide:
            return value / operand;
        case Arithmetic::Subtract:
            return value - operand;
        case Arithmetic::Add:
            return value + operand;
    }
    // Reached only by a number cast to the enum that names no operation.
    return value;
}

}  // namespace QZ::Game
