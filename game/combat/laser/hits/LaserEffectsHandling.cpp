/*
 * Changes the line's material, colours and width by the tags of the actor being hit. Each frame
 * with a target, SwitchesTo compares the tags with _currentTag, and only a switch reaches
 * OnRestore or OnDrain. Release forgets the current tag but leaves the line as it is.
 */
#include "game/combat/laser/hits/LaserEffectsHandling.h"

namespace QZ::Game {

void LaserEffectsHandling::Describe(TypeBuilder<LaserEffectsHandling> type) {
    using Self = LaserEffectsHandling;
    type.Base<LaserTargetListener>()
        .Field("_lineRenderer", &Self::_lineRenderer)
        .Field("_restoreMaterial", &Self::_restoreMaterial)
        .Field("_restoreGradient", &Self::_restoreGradient)
        .Field("_restoreWidthCurve", &Self::_restoreWidthCurve)
        .Field("_criticalRestoreGradient", &Self::_criticalRestoreGradient)
        .Field("_criticalRestoreWidthCurve", &Self::_criticalRestoreWidthCurve)
        .Field("_drainMaterial", &Self::_drainMaterial)
        .Field("_drainGradient", &Self::_drainGradient)
        .Field("_drainWidthCurve", &Self::_drainWidthCurve)
        .Field("_criticalDrainGradient", &Self::_criticalDrainGradient)
        .Field("_criticalDrainWidthCurve", &Self::_criticalDrainWidthCurve)
        .Field("_criticalTag", &Self::_criticalTag)
        .Field("_restoreTag", &Self::_restoreTag)
        .Field("_drainTag", &Self::_drainTag);
}

void LaserEffectsHandling::Release() {
    LaserTargetListener::Release();
    // Otherwise the next target with the same tag would count as already shown, and a critical one
    // would keep the look of an ordinary one before it.
    _currentTag.clear();
}

void LaserEffectsHandling::EachFrame() {
    if (!HasTarget()) return;
    if (SwitchesTo(_restoreTag)) OnRestore();
    if (SwitchesTo(_drainTag)) OnDrain();
}

bool LaserEffectsHandling::SwitchesTo(const std::string& tag) {
    // For a target with only the restore tag, the first frame gives true and the following ones
    // false, so the look is set once and not each frame.
    if (!TargetIs(tag) || _currentTag == tag) return false;
    _currentTag = tag;
    return true;
}

void LaserEffectsHandling::OnRestore() {
    // Critical picks another gradient and width, but not another material. It is read only at the
    // switch, so a tag gained later in the hit does not alter the look.
    const bool critical = TargetIs(_criticalTag);
    _lineRenderer->SetSharedMaterial(_restoreMaterial);
    _lineRenderer->SetColorGradient(critical ? _criticalRestoreGradient : _restoreGradient);
    _lineRenderer->SetWidthCurve(critical ? _criticalRestoreWidthCurve : _restoreWidthCurve);
}

void LaserEffectsHandling::OnDrain() {
    const bool critical = TargetIs(_criticalTag);
    _lineRenderer->SetSharedMaterial(_drainMaterial);
    _lineRenderer->SetColorGradient(critical ? _criticalDrainGradient : _drainGradient);
    _lineRenderer->SetWidthCurve(critical ? _criticalDrainWidthCurve : _drainWidthCurve);
}

}  // namespace QZ::Game
