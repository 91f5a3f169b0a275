/*
 * Pairs a vector with an earlier copy of itself, so that the change since the last UpdatePast()
 * can be read.
 */
#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// A vector, and what it was before.
class Vector3Delta {
public:
    static void Describe(TypeBuilder<Vector3Delta> type) {
        type.Field("current", &Vector3Delta::current).Field("past", &Vector3Delta::past);
    }

    Vector3 Current() const { return current; }
    Vector3 Past() const { return past; }
    Vector3 Difference() const { return current - past; }
    void SetCurrent(Vector3 value) { current = value; }
    // Call it after reading the difference: with x going from 3 to 5 that is 2, and 0 from here
    // on.
    void UpdatePast() { past = current; }
    // Sets both, so a jump to a new place does not count as a change.
    void Reset(Vector3 value) { current = past = value; }

private:
    Vector3 current, past;
};

}  // namespace QZ::Vorlund::Core
