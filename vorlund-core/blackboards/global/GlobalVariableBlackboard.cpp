/*
 * Puts blackboards into the runtime and persistent containers, or copies values into blackboards
 * that are already there. The installer binds both containers, which are then injected through
 * GlobalBlackboardTarget. GlobalVariableBlackboard registers when its context has resolved and
 * unregisters when destroyed. GlobalVariableBlackboardEntry looks up the blackboard held under its
 * key, so that one must be registered before the entry is initialized.
 */
#include "vorlund-core/blackboards/global/GlobalVariableBlackboard.h"

namespace QZ::Vorlund::Core {

void GlobalBlackboardContainerInstaller::InstallBindings() {
    Container()
        ->BindSingle<ModelGlobalPersistentBlackboardContainer,
                     IModelGlobalPersistentBlackboardContainer>();
    Container()
        ->BindSingle<ModelGlobalRuntimeBlackboardContainer,
                     IModelGlobalRuntimeBlackboardContainer>();
}

void GlobalBlackboardContainerDisplay::Describe(
    TypeBuilder<GlobalBlackboardContainerDisplay> type) {
    type.Base<Component>()
        .Inject(&GlobalBlackboardContainerDisplay::_runtimeBlackboardContainer)
        .Inject(&GlobalBlackboardContainerDisplay::_persistentBlackboardContainer);
}

void GlobalBlackboardTarget::Describe(TypeBuilder<GlobalBlackboardTarget> type) {
    using Self = GlobalBlackboardTarget;
    // The empty argument leaves out the first of the two further names that a field pair can take.
    type.Field("_context", &Self::_context)
        .Field("_addToRuntime", &Self::_addToRuntime)
        .Field("_addToPersistent", &Self::_addToPersistent)
        .FieldPair("_blackboardKey", &Self::_blackboardKey, {}, "_serializedObjects_blackboardKey")
        .FieldPair("_variableBlackboard", &Self::_variableBlackboard, {},
                   "_serializedObjects_variableBlackboard")
        .Inject(&Self::_globalRuntimeBBContainer)
        .Inject(&Self::_globalPersistentBBContainer);
}

void GlobalVariableBlackboard::Describe(TypeBuilder<GlobalVariableBlackboard> type) {
    type.Base<Component>().Base<GlobalBlackboardTarget>().InjectMethod(
        &GlobalVariableBlackboard::Construct);
}

void GlobalVariableBlackboard::Construct() {
    // Injection only subscribes; the containers are first used when the context raises
    // onPostResolve.
    _context->onPostResolve.Add(this, &GlobalVariableBlackboard::PostResolve);
}

void GlobalVariableBlackboard::PostResolve() {
    if (_addToRuntime) {
        // Register is false when the key's id is already taken, and the flag keeps that answer for
        // WhenDestroyed.
        _inRuntime = _globalRuntimeBBContainer->Register(_blackboardKey, _variableBlackboard);
        Log::Info("Registered Runtime Blackboard : " + _blackboardKey->BlackboardID());
    }
    if (_addToPersistent) {
        _inPersistent = _globalPersistentBBContainer->Register(_blackboardKey, _variableBlackboard);
        Log::Info("Registered Persistent Blackboard : " + _blackboardKey->BlackboardID());
    }
}

void GlobalVariableBlackboard::WhenDestroyed() {
    // Unsubscribing keeps a later resolve from calling a destroyed component. The references are
    // tested because the context or a container may be gone by then.
    if (_context) _context->onPostResolve.Remove(this, &GlobalVariableBlackboard::PostResolve);
    if (_inRuntime && _globalRuntimeBBContainer)
        _globalRuntimeBBContainer->Unregister(_blackboardKey);
    if (_inPersistent && _globalPersistentBBContainer)
        _globalPersistentBBContainer->Unregister(_blackboardKey);
}

void GlobalVariableBlackboardEntry::Describe(TypeBuilder<GlobalVariableBlackboardEntry> type) {
    type.Base<MonoInstaller>().Base<GlobalBlackboardTarget>();
}

void GlobalVariableBlackboardEntry::InstallBindings() {
    // Bound as IInitializable, the entry has its Initialize called by the container, and that
    // leads to PostResolve.
    Container()->BindInstance<GlobalVariableBlackboardEntry, IInitializable>(this);
}

void GlobalVariableBlackboardEntry::PostResolve() {
    if (_addToRuntime) {
        const Ref<IVariableBlackboard> target =
            _globalRuntimeBBContainer->GetBlackboard(_blackboardKey);
        // The runtime container gives nothing for an unknown id. Returning here also skips the
        // persistent copy and leaves this object alive.
        if (!target) return Log::Error("Error while adding variables", this);
        CopyInto(target);
    }
    // No test is needed here: the persistent container throws for an unknown id instead of giving
    // nothing.
    if (_addToPersistent) CopyInto(_globalPersistentBBContainer->GetBlackboard(_blackboardKey));
    Log::Info("Added values to Global Blackboards");
    Destroy(GetGameObject());
}

void GlobalVariableBlackboardEntry::CopyInto(const Ref<IVariableBlackboard>& target) {
    for (const auto& [id, variable] : _variableBlackboard->StringKeyDictionary()) {
        // An empty entry, such as the one that an edited blackboard keeps for a graph's variable,
        // has no type to copy: it is passed over rather than failing the whole start-up.
        if (!variable) continue;
        // The value travels boxed with its type beside it, so one loop serves variables of
        // different types.
        target->SetValueOrCreateNewAndSet(id, variable->ValueType(), variable->BoxedValue());
    }
}

}  // namespace QZ::Vorlund::Core
