#include "vorlund-core/pooling/GameObjectPoolMembership.h"

#include "vorlund-core/pooling/GameObjectPool.h"

namespace QZ::Vorlund::Core {

void GameObjectActivationOperator::OnRetrieve(GameObject& object) {
    if (_activateOnRetrieve) object.SetActive(true);
}

void GameObjectActivationOperator::OnReturn(GameObject& object) {
    if (_deactivateOnReturn) object.SetActive(false);
}

GameObjectPoolMembership::GameObjectPoolMembership(
    const Ref<GameObject>& member, bool startsActive,
    std::vector<Shared<GOPMembershipOperator>> operators)
    : _memberGameObject(member),
      _startsActive(startsActive),
      _membershipOperators(std::move(operators)) {}

// One might expect the pool to be told in every case. Only a pool that is kept can be, though: one
// of another kind, or one that has gone, is not, so the copy stays in use.
bool GameObjectPoolMembership::Return() {
    if (!_isActive || !_registeredPool) return false;
    _registeredPool->Return(*this);
    return true;
}

// As above, a pool that is not kept is not told; the copy still leaves its use.
bool GameObjectPoolMembership::ReturnForDestroy() {
    if (!_isActive) return false;
    _isActive = false;
    if (_registeredPool) _registeredPool->ReturnForDestroy(_memberGameObject);
    Operate(&GOPMembershipOperator::OnReturn);
    return true;
}

void GameObjectPoolMembership::CheckoutRegister(const Ref<IGameObjectPool>& pool) {
    _registeredPool = pool.As<GameObjectPool>();
    _isRegistered = true;
    Operate(&GOPMembershipOperator::OnRegister);
    _onRegister.Raise(_memberGameObject);
    if (_startsActive) {
        _isActive = true;
        Operate(&GOPMembershipOperator::OnStartActive);
    } else {
        Operate(&GOPMembershipOperator::OnStartInactive);
        _isActive = false;
    }
}

void GameObjectPoolMembership::CheckoutUnregister() {
    if (!IsRegistered()) {
        return Log::Info(
            "Something is fishy you tried to unregister an object that wasn't registered with a "
            "pool");
    }
    if (_isActive)
        return Log::Error(
            "Something is very very fishy, you are unregistering pool object that is in-use!",
            _memberGameObject);
    if (const Ref<GameObjectPool> pool = std::exchange(_registeredPool, {})) pool->Unlist(*this);
    _isRegistered = false;
    Operate(&GOPMembershipOperator::OnUnregister);
}

void GameObjectPoolMembership::CheckoutRetrieve() {
    _isActive = true;
    Operate(&GOPMembershipOperator::OnRetrieve);
}

void GameObjectPoolMembership::CheckoutReturn() {
    _isActive = false;
    Operate(&GOPMembershipOperator::OnReturn);
    _onReturnPool.Raise(_memberGameObject);
}

void GameObjectPoolMembership::Operate(void (GOPMembershipOperator::*step)(GameObject&)) {
    for (const auto& each : _membershipOperators) (*each.*step)(*_memberGameObject);
}

}  // namespace QZ::Vorlund::Core
