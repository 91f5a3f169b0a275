/*
 * Reads the calls that content binds to an event, and makes them when the event is raised. Reading
 * matches the arguments to the method's parameters; `Invoke` finds the method again by name.
 */
#include "engine/scene/EngineEvent.h"

#include "engine/content/ValueReader.h"

namespace QZ::Vorlund::Engine {

namespace {

void ReadCall(const Json& json, BoundCall& call, ValueReader& reader) {
    reader.ReadFields(json, call, {"arguments"});
    if (!json.Find("target") || !json.Find("method")) {
        return reader.Mistake("a call needs a \"target\" and a \"method\"");
    }
    // Without a target there is no type in which to look for the method.
    if (!call.target) return;
    const MethodInfo* method = reader.FindMethod(call.target->GetType(), call.method);
    const Json* arguments = json.Find("arguments");
    if (!method || !arguments) return;
    if (arguments->Items().size() != method->parameters.size()) {
        return reader.Mistake(
            fmt::format("{} takes {} arguments", call.method, method->parameters.size()));
    }
    for (const Json& argument : arguments->Items()) {
        // The number read so far is the index of the next parameter, kept in range by the count
        // check above.
        call.arguments.push_back(
            reader.ReadAny(argument, method->parameters[call.arguments.size()]));
    }
}

}  // namespace

void BoundCall::Describe(TypeBuilder<BoundCall> type) {
    type.Field("target", &BoundCall::target)
        .Field("method", &BoundCall::method)
        .Field("arguments", &BoundCall::arguments)
        .ReadWith(&ReadCall);
}

void BoundCall::Invoke(std::span<const Any> eventArguments) const {
    if (!target) return;
    const MethodInfo* found = target->GetType().FindMethod(method);
    if (!found) throw KeyNotFoundError(target->ToString() + " has no method " + method);
    // A method without parameters gets its own empty list, even if the event passes a value.
    const bool own = !arguments.empty() || found->parameters.empty();
    // The cast gives the start of the whole object, whichever base the reference points to.
    found->Invoke(dynamic_cast<void*>(target.Get()), own ? arguments : eventArguments);
}

}  // namespace QZ::Vorlund::Engine
