// References, shared values, and whatever else names a type.
#include "engine/content/ContentLibrary.h"
#include "engine/content/ObjectScope.h"
#include "engine/content/Suggestion.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/World.h"

namespace QZ::Vorlund::Engine {

namespace {

const TypeRegistry& Types() {
    return World::Current().Types();
}

/// Points the reference at the object, or else at the part of its scene object that fits.
bool WriteFitting(Type type, void* value, Object& object) {
    // `WriteRef` answers whether the object fits, so the order of these tries is the order of
    // preference: the object itself, its scene object, then the parts.
    if (type.WriteRef(value, &object)) return true;
    if (GameObject* owner = ObjectOf(object); owner && type.WriteRef(value, owner)) return true;
    // Stops at the first part that fits. When two would do, the earlier one in `PartsOf` is taken.
    return std::ranges::any_of(PartsOf(object), [&](const Ref<Component>& part) {
        return type.WriteRef(value, part.Get());
    });
}

}  // namespace

Type ValueReader::FindClass(const std::string& name, Type base) {
    const Type type = Types().Find(name);
    if (!type) {
        Mistake(UnknownTypeMessage(name, Types().Names()));
    } else if (base && !type.IsA(base)) {
        Mistake(fmt::format(
            "{} is not a {}: the Base of its Describe must be {} or a class derived from it", name,
            base.Name(), base.Name()));
    } else if (!type.Members().createObject && !type.Members().createShared) {
        Mistake(name + " cannot be made: it is abstract, or needs arguments");
    } else {
        return type;
    }
    return {};
}

Type ValueReader::FindValueType(const std::string& name) {
    const Type type = Types().FindValue(name);
    if (!type) Mistake(UnknownTypeMessage(name, Types().Names()));
    return type;
}

const MethodInfo* ValueReader::FindMethod(Type type, const std::string& name) {
    if (const MethodInfo* method = type.FindMethod(name)) return method;
    std::vector<std::string> known;
    for (const MethodInfo& each : type.Members().methods) known.emplace_back(each.name);
    Unknown(type.Name() + " method", name, known);
    return nullptr;
}

bool ValueReader::FindScene(const std::string& name) {
    if (_library.HasScene(name)) return true;
    Unknown("scene", name, _library.SceneNames());
    return false;
}

void ValueReader::ReadRef(const Json& json, Type type, void* value) {
    Ref<Object> object;
    if (json.IsObject()) {
        object = _library.LoadInPlace(json, type.Element(), *this);
    } else if (json.IsNull()) {
        // Null clears the reference at once. `object` stays empty, so the fit check at the end is
        // passed over.
        type.WriteRef(value, nullptr);
    } else if (json.AsText().starts_with('@')) {
        object = _library.Load(_library._index.Get(json.AsText()));
    } else {
        // Without a scope an empty one takes its place, so the name is still put to `Resolve`.
        object = &(_scope ? *_scope : ObjectScope()).Resolve(json.AsText());
    }
    if (object && !WriteFitting(type, value, *object)) {
        Mistake(fmt::format("expected a {}, found {}", type.Name(), object->ToString()));
    }
}

void ValueReader::ReadShared(const Json& json, Type type, void* value) {
    SharedBase& shared = *static_cast<SharedBase*>(value);
    if (json.IsNull()) {
        shared = {};
        return;
    }
    // "type" picks a class only where the element type has a `cast`. Elsewhere it is left for the
    // ordinary read below, where it may be a plain field.
    if (const Json* typeName = type.Element().Info().cast ? json.Find("type") : nullptr) {
        const Type actual = FindClass(typeName->AsText(), {});
        if (!actual) return;
        const auto create = actual.Members().createShared;
        // No base was given to `FindClass`, so it is `WriteShared` that tells whether the class
        // fits. `create` can be null because a class may have only `createObject`.
        if (!create || !type.WriteShared(value, create())) {
            return Mistake(fmt::format("{} is not a {}", actual.Name(), type.Name()));
        }
        // "type" has done its work and is no field of the class, so it is left out.
        return ReadFields(json, actual, shared.Block()->value, {"type"});
    }
    // A value that is already there is read over rather than replaced, so what the JSON leaves out
    // keeps its setting.
    if (!shared) {
        if (!type.Info().makeShared) return Mistake("this " + type.Name() + " needs a \"type\"");
        shared = type.NewShared();
    }
    // The value held may be of a class derived from the declared one, and its own fields should be
    // readable too. Each type goes with its own address: the block's value with the actual type,
    // `Address()` with the declared one.
    const Type actual = Type::OfInstance(*shared.Block()->type);
    Read(json, actual ? actual : type.Element(), actual ? shared.Block()->value : shared.Address());
}

Any ValueReader::ReadUntyped(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return Any(json.AsBool());
    // 3 becomes an int and 2.5 a float; a double has to be asked for with "type" and "value".
    if (json.IsNumber()) return ReadAny(json, json.IsInteger() ? TypeOf<int>() : TypeOf<float>());
    if (json.IsText()) {
        // The first character decides: "@door" and "#door" become references, "door" stays text.
        // Text that must begin with either sign needs the long form with its "type".
        const bool refers = json.AsText().starts_with('@') || json.AsText().starts_with('#');
        return ReadAny(json, refers ? TypeOf<Ref<Object>>() : TypeOf<std::string>());
    }
    const Json* typeName = json.Find("type");
    const Json* value = json.Find("value");
    if (!typeName || !value) throw JsonError("expected a \"type\" and a \"value\"");
    const Type type = FindValueType(typeName->AsText());
    // `FindValueType` has already reported an unknown name, so an empty value is enough.
    return type ? ReadAny(*value, type) : Any();
}

}  // namespace QZ::Vorlund::Engine
