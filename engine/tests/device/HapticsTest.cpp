/*
 * Checks that impacts reach the motor callback while output is enabled and that those played while
 * it is off are dropped, not queued for later.
 */
#include "engine/device/Haptics.h"

#include "engine/tests/support/WorldTest.h"

namespace QZ::Vorlund::Engine {

using HapticsTest = WorldTest;

TEST_F(HapticsTest, TheSwitchSilencesTheMotorForAsLongAsItIsOff) {
    using enum HapticImpact;
    Haptics& haptics = Service<Haptics>();
    // Played before this test sets its motor, so it must not appear in the list.
    haptics.Play(Heavy);

    std::vector<HapticImpact> felt;
    Tracked owner;
    haptics.motor = {&owner, [&](HapticImpact impact) { felt.push_back(impact); }};
    haptics.Play(Light);
    haptics.outputEnabled = false;
    haptics.Play(Heavy);
    haptics.outputEnabled = true;
    haptics.Play(Medium);
    EXPECT_EQ(felt, (std::vector{Light, Medium}));
}

}  // namespace QZ::Vorlund::Engine
