#pragma once

#include "game/combat/laser/hits/LaserHitListener.h"
#include "vorlund-core/blackboards/IVariableBlackboardSource.h"
#include "vorlund-core/variables/Keys.h"

namespace QZ::Game {

/// Moves charge between the shooter's pool and the target's, twice as fast for a critical target.
/// Only the shooter's pool has limits, and it changes by what the target's really did.
class TransferFloatVariable : public LaserTargetListener {
public:
    static void Describe(TypeBuilder<TransferFloatVariable> type);

private:
    void WhenLoaded() override { _bbSource.Deserialize(); }
    void WhenStoring() override { _bbSource.Serialize(); }
    void EachFrame() override;
    void RestoreToOther(float change);
    void DrainFromOther(float change);
    void Give(float amount);
    float FrameChange() const;
    float SourceValue(const Ref<floatCVK>& key) const {
        return key->Get(_bbSource.Blackboard)->Value();
    }

    IVariableBlackboardSource _bbSource;
    /// The pool has the same key on both sides.
    Ref<floatCVK> _transferRateCVK, _transferPoolCVK;
    /// Either may be unset.
    Ref<floatCVK> _sourceMinimumPoolCVK, _sourceMaximumPoolCVK;
    std::string _criticalTag, _restoreTag, _leachingTag;
};

}  // namespace QZ::Game
