/*
 * Adds the pooling components, assets, variable keys and actor blackboard to a type registry in
 * one call. Classes used only through plain C++ here, such as the pool and its membership, are not
 * added.
 */
#include "vorlund-core/pooling/PoolingTypes.h"

#include "vorlund-core/pooling/GameObjectPoolMemberBehaviour.h"
#include "vorlund-core/pooling/IGameObjectPoolKeeper.h"
#include "vorlund-core/pooling/PointerModelGameObjectPool.h"
#include "vorlund-core/pooling/PoolSetup.h"
#include "vorlund-core/pooling/assets/GeneralScriptableObjectPool.h"
#include "vorlund-core/pooling/assets/PoolableScriptableObject.h"

namespace QZ::Vorlund::Core {

void RegisterPoolingTypes(TypeRegistry& types) {
    types.Add<GameObjectPoolMemberBehaviour, GameObjectPoolMemberBehaviourCVK>();
    types.Add<IGameObjectPoolKeeperCVK>();
    // The derived keeper follows the base that its description names.
    types.Add<PointerModelGameObjectPool, PMDefaultHandledGameObjectPool>();
    types.Add<GameObjectPoolInstaller, GameObjectPoolOverrider, PoolUserActorBlackboard>();
    types.Add<GeneralScriptableObjectPool, PoolableScriptableObject, IScriptableObjectPoolCVK>();
}

}  // namespace QZ::Vorlund::Core
