#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Stored JSON that does not describe a value of the wanted type. The message names the place.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The scene objects, components and assets that stored JSON refers to by "$eref:" and a position.
using ObjectList = std::vector<Ref<Object>>;

/// Turns values into JSON and back, by their descriptions. A shared value carries its number in
/// "$id" and is later referred to by "$iref:"; "$type" names a type that the declared one does not
/// fix; a collection has "$rlength" and "$rcontent".
namespace ObjectSerializer {

/// Appends the engine objects that the value refers to.
Json Serialize(const Any& value, ObjectList& objects);
/// Makes only `expected` and plain registered types. Without `expected`, takes any of the latter.
Any Deserialize(const Json& json, Type expected, const ObjectList& objects);

/// A member kept as a field pair: the JSON text of the value as its declared type, which is what a
/// described field pair stores, and in `objects` the engine objects that the text refers to. A
/// member declared as an `Any` is written as the type that its value has, as `Serialize` does.
std::string WritePair(Type type, const void* value, ObjectList& objects);
/// Reads such a text back into `value`, which keeps what it held when this throws. For a member
/// declared as an `Any`, `held` is the type that its value should come back as, as the expected
/// type of `Deserialize` is: the text may then name a type that the registry knows by no name.
void ReadPair(const std::string& json, const ObjectList& objects, Type type, void* value,
              Type held = {});

/// Bounds the nesting of values, well within what JSON can hold.
inline constexpr int MaxDepth = 40;

}  // namespace ObjectSerializer

}  // namespace QZ::Vorlund::Engine
