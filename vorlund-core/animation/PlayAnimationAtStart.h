#pragma once

#include "engine/animation/KinemixComponent.h"
#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

/// Plays a transition on one layer, which a mask can confine to part of the body.
class PlayAnimationAtStart : public Component {
public:
    static void Describe(TypeBuilder<PlayAnimationAtStart> type);

protected:
    void WhenStarted() override;

private:
    Ref<AvatarMask> _avatarMask;
    int _layer = 0;
    Ref<KinemixComponent> _kinemix;
    Ref<KinemixTransition> _transition;
};

}  // namespace QZ::Vorlund::Core
