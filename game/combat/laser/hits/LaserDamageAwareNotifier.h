#pragma once

#include "game/combat/laser/hits/LaserHitListener.h"
#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/blackboards/CustomVariableBlackboard.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

/// Tells the target, running or not, that it is being hit, where and by what. It writes only the
/// entries that the target's blackboard has.
class LaserDamageAwareNotifier : public LaserTargetListener {
public:
    /// Whether a target with some tag is told.
    enum class HitMode { Damage, Nothing };

    static void Describe(TypeBuilder<LaserDamageAwareNotifier> type);

private:
    void OnStart(const Ref<Transform>& target) override;
    void Release() override;
    void EachFrame() override;
    void TrySetHitAwarenessFlag(bool isHit);
    void TrySetHitAwarenessPoint();
    bool Tells(const std::string& tag, HitMode mode) const {
        return _setsHitAwareness && mode == HitMode::Damage && TargetIs(tag);
    }
    template <class Key>
    void Write(const Ref<Key>& key, const typename Key::Held& value) const {
        if (key && _current && _current->GetVariableBlackboard())
            VariableBlackboardExtensions::TrySet(_current->GetVariableBlackboard(), key, value);
    }

    Ref<CustomVariableBlackboard> _selfBlackboard;
    std::string _restoreTag, _leachingTag;
    HitMode _restoreMode = HitMode::Damage, _leachMode = HitMode::Damage;
    bool _setsHitAwareness = false;
    Ref<boolCVK> _isBeingHitCVK;
    Ref<Vector3CVK> _worldHitPointCVK, _worldHitSourceCVK;
    /// Copied from the beam's blackboard to the target's.
    Ref<ActorCVK> _sourceActorCVK;
    Ref<RaycastHitCVK> _raycastHitCVK;
    Var<RaycastHit> _raycastHit;
};

}  // namespace QZ::Game
