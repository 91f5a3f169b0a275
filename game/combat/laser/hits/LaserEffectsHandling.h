#pragma once

#include "engine/render/LineRenderer.h"
#include "game/combat/laser/hits/LaserHitListener.h"

namespace QZ::Game {

/// Gives the beam the look of restoring or of draining. A look stays until the next replaces it.
class LaserEffectsHandling : public LaserTargetListener {
public:
    static void Describe(TypeBuilder<LaserEffectsHandling> type);

private:
    void Release() override;
    void EachFrame() override;
    /// Makes the tag current, if the target has it and it is not current yet.
    bool SwitchesTo(const std::string& tag);
    void OnRestore();
    void OnDrain();

    Ref<LineRenderer> _lineRenderer;
    Ref<Material> _restoreMaterial, _drainMaterial;
    Gradient _restoreGradient, _criticalRestoreGradient, _drainGradient, _criticalDrainGradient;
    AnimationCurve _restoreWidthCurve, _criticalRestoreWidthCurve, _drainWidthCurve,
        _criticalDrainWidthCurve;
    std::string _criticalTag = "Critical", _restoreTag, _drainTag;
    std::string _currentTag;
};

}  // namespace QZ::Game
