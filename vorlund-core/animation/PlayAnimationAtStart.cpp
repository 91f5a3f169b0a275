/*
 * Starts the configured transition on the chosen layer when the component starts.
 */
#include "vorlund-core/animation/PlayAnimationAtStart.h"

namespace QZ::Vorlund::Core {

void PlayAnimationAtStart::Describe(TypeBuilder<PlayAnimationAtStart> type) {
    type.Base<Component>()
        .Field("_avatarMask", &PlayAnimationAtStart::_avatarMask)
        .Field("_layer", &PlayAnimationAtStart::_layer)
        .Field("_kinemix", &PlayAnimationAtStart::_kinemix)
        .Field("_transition", &PlayAnimationAtStart::_transition);
}

void PlayAnimationAtStart::WhenStarted() {
    const Ref<KinemixLayer> layer = _kinemix->Layer(_layer);
    // Mask and weight are set before playing; without a mask, the layer keeps the weight it
    // already has.
    if (_avatarMask) {
        layer->SetMask(_avatarMask);
        layer->SetWeight(1);
    }
    layer->Play(_transition);
}

}  // namespace QZ::Vorlund::Core
