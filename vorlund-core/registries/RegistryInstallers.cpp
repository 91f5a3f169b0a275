/*
 * Enters an object or its actor in a registry and takes it out again. `Initialize` settles which
 * object is tracked and calls `Register`, which the derived installers direct to their injected
 * registry. `Unregister` follows when the tracked object or the installer is destroyed. Only
 * another object needs `GameObjectEvents`, since `WhenDestroyed` covers the installer's own.
 */
#include "vorlund-core/registries/RegistryInstallers.h"

#include "vorlund-core/actors/Actor.h"
#include "vorlund-core/actors/objects/GameObjectEvents.h"

namespace QZ::Vorlund::Core {

void RegistryInstaller::Describe(TypeBuilder<RegistryInstaller> type) {
    type.Base<MonoInstaller>()
        .Field("_gameObject", &RegistryInstaller::_gameObject)
        .Field("_type", &RegistryInstaller::_type)
        .Field("_gameObjectEvents", &RegistryInstaller::_gameObjectEvents);
}

bool RegistryInstaller::IsEventsValid(const Ref<GameObjectEvents>& events,
                                      std::string& message) const {
    if (!IsSelf() && events) return true;
    message = "You must assign a value if tracking other then self gameobject!";
    return false;
}

void RegistryInstaller::Initialize() {
    // Must come first: with no object named, `IsSelf` would be false and the lookup below would go
    // through an empty reference.
    if (!_gameObject) _gameObject = GetGameObject();
    if (!IsSelf()) {
        if (!_gameObjectEvents) _gameObjectEvents = _gameObject->GetComponent<GameObjectEvents>();
        if (!_gameObjectEvents) {
            // Without events the object's end would go unnoticed and its entry could outlive it,
            // so it is not registered at all.
            return Log::Error(
                "Wrong setup, if registry is handling another object, that object should have "
                "GameObjectEvents!",
                this);
        }
        _gameObjectEvents->onDestroy.Add(this, &RegistryInstaller::OnTrackedDestroyed);
    }
    Register();
}

// The installer's own object passes, where one might expect only those below it to: an installer
// that names no object tracks its own, and one that names it says the same thing.
void RegistryInstaller::CheckContent(ValueReader& reader) {
    if (_gameObject && !_gameObject->GetTransform()->IsChildOf(GetTransform()))
        reader.Mistake("You must put a child gameObject only!");
}

void RegistryInstaller::OnTrackedDestroyed() {
    Unregister();
    _gameObjectEvents->onDestroy.Remove(this, &RegistryInstaller::OnTrackedDestroyed);
}

// The object is unregistered whether or not its registration went through, so the registry tells
// of each installer that goes while its object lives.
void RegistryInstaller::WhenDestroyed() {
    // Empty when none was named and `Initialize` has not run, so there is no entry to take out.
    if (!_gameObject) return;
    Unregister();
    if (!IsSelf() && _gameObjectEvents)
        _gameObjectEvents->onDestroy.Remove(this, &RegistryInstaller::OnTrackedDestroyed);
}

void GameObjectRegistryInstaller::Describe(TypeBuilder<GameObjectRegistryInstaller> type) {
    type.Base<RegistryInstaller>().Inject(&GameObjectRegistryInstaller::_model);
}

void GameObjectRegistryInstaller::InstallBindings() {
    // Bound as `IInitializable` too, which is how the context comes to call `Initialize`.
    Container()->BindInstance<GameObjectRegistryInstaller, IInitializable>(this);
}

void GameObjectRegistryInstaller::Register() {
    _model->Register(_type, _gameObject);
}

void GameObjectRegistryInstaller::Unregister() {
    // `_model` is empty until injection, and the installer may be destroyed before that.
    if (_model) _model->Unregister(_type, _gameObject);
}

void ActorRegistryInstaller::Describe(TypeBuilder<ActorRegistryInstaller> type) {
    type.Base<RegistryInstaller>().Inject(&ActorRegistryInstaller::_model);
}

void ActorRegistryInstaller::InstallBindings() {
    Container()->BindInstance<ActorRegistryInstaller, IInitializable>(this);
}

void ActorRegistryInstaller::Register() {
    // Kept so that `Unregister` hands the registry the same actor without looking it up on an
    // object that is going.
    _actor = _gameObject->GetComponent<Actor>();
    // Thrown before the registry is touched, so no empty actor gets listed.
    if (!_actor) throw NullReferenceError(_gameObject->Name() + " has no actor to register");
    _model->Register(_type, _actor);
}

void ActorRegistryInstaller::Unregister() {
    if (_model) _model->Unregister(_type, _actor);
}

}  // namespace QZ::Vorlund::Core
