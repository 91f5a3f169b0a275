// Templates that the framework offers but does not use itself, compiled here in full.
#include "vorlund-core/foundation/assets/CollectionAssets.h"
#include "vorlund-core/foundation/assets/InjectableAssets.h"
#include "vorlund-core/foundation/collections/CallbackedList.h"
#include "vorlund-core/foundation/collections/KeySetPair.h"
#include "vorlund-core/foundation/collections/SerializableHashSet.h"
#include "vorlund-core/foundation/signals/EventDelegationContainer.h"
#include "vorlund-core/foundation/signals/EventSignalContainer.h"
#include "vorlund-core/states/light/LightStateMachine.h"
#include "vorlund-core/states/light/SimpleStateDirector.h"
#include "vorlund-core/states/light/StateMachine.h"
#include "vorlund-core/variables/ActionKey.h"

namespace QZ::Vorlund::Core {

// The template takes the deriving class as its argument, so it needs a real type before it can be
// instantiated.
struct ProvidedAsset : ProvidedInjectableScriptableObject<ProvidedAsset> {};

// Member functions of a class template are otherwise compiled just when they are called, so a
// mistake in one that no code calls would go unnoticed. These lines make it a build error.
template class ProvidedInjectableScriptableObject<ProvidedAsset>;
// Key and value differ in type, so code that mixes up the two parameters is likely to fail here.
template class SerializedDictionaryAsset<std::string, float>;
template class SerializedListAsset<float>;
template class PointerModelInscription<std::string, float>;
template class CallbackedList<std::string>;
template class KeySetPair<std::string, float>;
template struct KeyListPair<std::string, float>;
template struct Pair<std::string, std::vector<Ref<GameObject>>>;
// Covers references to objects as items, beside the strings used in the tests.
template class SerializableHashSet<Ref<GameObject>>;
template class EventDelegationContainer<std::string>;
template class GeneralEventDelegator<std::string>;
template class EventSignalContainer<std::string, float>;
// Four arguments of different types exercise the parameter list beyond a single one.
template class ActionKey<int, float, bool, std::string>;
template class LightState<std::string, float>;
template class LightAnyStateSwitch<std::string, float>;
template class LightStateMachine<std::string>;
template class SimpleStateDirector<std::string, float>;
template class StateMachine<float>;

}  // namespace QZ::Vorlund::Core
