/*
 * Spells out, as template rows of a key type and a name, the variables of a gun's blackboard and
 * those of a weapon's overrider. The gun imports its two pools, while its other rows are presets.
 */
#pragma once

#include "engine/animation/Transitions.h"
#include "game/Namespace.h"
#include "vorlund-core/animation/AnimationKeys.h"
#include "vorlund-core/blackboards/Rows.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"
#include "vorlund-core/sensing/TriggerDetectorList.h"
#include "vorlund-core/variables/EngineKeys.h"

namespace QZ::Game {

// clang-format off
class GunActorBlackboard : public RowBlackboard<
    Imported<IGameObjectPoolKeeperCVK, "PoolModelCVK">,
    Imported<IScriptableObjectPoolCVK, "IScriptableObjectPoolCVK">,
    Preset<HashSetColliderCVK, "ColliderSetCVK", "ColliderList">,
    Preset<GenericKeyCVK, "LaunchModeCVK">,
    Preset<TransformCVK, "IKPointerCVK">,
    Preset<TransformCVK, "IKLeftHandTargetCVK">,
    Preset<ClipTransitionCVK, "AimClipCVK">,
    Preset<floatCVK, "ShockChargeRateCVK">,
    Preset<GameObjectCVK, "LaunchedPrefabCVK">,
    Preset<boolCVK, "_canShootCVK">,
    Preset<floatCVK, "ShockChargeCVK">> {};

// Built on RowOverrider, unlike the gun's full blackboard above, so it lists just the detector
// list and the collider.
class WeaponVBO : public RowOverrider<
    Preset<TriggerDetectorListCVK, "TriggerDetectorListCVK">,
    Preset<ColliderCVK, "WeaponColliderCVK">> {};
// clang-format on

}  // namespace QZ::Game
