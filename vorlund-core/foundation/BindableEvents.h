#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

class Actor;
class UpdateTimer;

// Events with one argument that content can bind calls to.
using ActorEvent = EngineEvent<Ref<Actor>>;
using BehaviourEvent = EngineEvent<Ref<Component>>;
using BoolEvent = EngineEvent<bool>;
using DoubleEvent = EngineEvent<double>;
using FloatEvent = EngineEvent<float>;
using IntegerEvent = EngineEvent<int>;
using StringEvent = EngineEvent<std::string>;
using TransformEvent = EngineEvent<Ref<Transform>>;
using UpdateTimerEvent = EngineEvent<UpdateTimer&>;

}  // namespace QZ::Vorlund::Core
