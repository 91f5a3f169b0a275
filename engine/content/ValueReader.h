#pragma once

#include <initializer_list>

#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Json.h"

namespace QZ::Vorlund::Engine {

class ContentLibrary;
class ObjectScope;

/// Fills values from content. A mistake is recorded with its file and place, and reading goes on,
/// so that one run reports them all. An exception thrown by a read hook is such a mistake too.
class ValueReader {
public:
    /// Extends the place that mistakes name, for as long as it exists.
    class [[nodiscard]] Place {
    public:
        Place(ValueReader& reader, std::string_view step);
        Place(const Place&) = delete;
        ~Place() { _reader._place.resize(_length); }

    private:
        ValueReader& _reader;
        std::size_t _length;
    };

    /// `scope` gives "#" references their meaning; an asset has none.
    ValueReader(ContentLibrary& library, std::string file, std::string place,
                const ObjectScope* scope = nullptr);

    /// Reads over what is there: a record or a map keeps what the JSON does not mention.
    /// False when that met a mistake.
    bool Read(const Json& json, Type type, void* value);
    template <class T>
    bool Read(const Json& json, T& value) {
        return Read(json, TypeOf<T>(), &value);
    }
    /// Holds the type's default where the JSON does not fit.
    Any ReadAny(const Json& json, Type type);

    /// Reads the members of a JSON object as described fields, but for those named in `except`.
    /// "+name" appends to a list. A type's own read hook is not used, so a hook can call this.
    void ReadFields(const Json& json, Type type, void* object,
                    std::initializer_list<std::string_view> except = {});
    template <class T>
    void ReadFields(const Json& json, T& object,
                    std::initializer_list<std::string_view> except = {}) {
        ReadFields(json, TypeOf<T>(), &object, except);
    }

    // These report a mistake, and yield nothing, for a name that is unknown or does not fit.
    Type FindClass(const std::string& name, Type base);
    Type FindValueType(const std::string& name);
    const MethodInfo* FindMethod(Type type, const std::string& name);
    /// False, after `no scene "x"; did you mean "y"?`, for a name that is no scene.
    bool FindScene(const std::string& name);

    void Mistake(const std::string& message);
    /// Reports `no field "x"; did you mean "y"?`, where `what` is "field".
    void Unknown(std::string_view what, std::string_view name,
                 const std::vector<std::string>& known);
    Place At(std::string_view step) { return {*this, step}; }

    /// Runs `step`, and records what it throws as a mistake.
    template <class F>
    void Attempt(F&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            Mistake(error.what());
        }
    }

private:
    friend class ContentLibrary;

    void ReadValue(const Json& json, Type type, void* value);
    void ReadEnum(const Json& json, Type type, void* value);
    void ReadRecord(const Json& json, Type type, void* value);
    void ReadField(const Json& json, const FieldInfo& field, void* object);
    void ReadRef(const Json& json, Type type, void* value);
    void ReadShared(const Json& json, Type type, void* value);
    void AppendItems(const Json& json, Type type, void* list);
    void ReadMap(const Json& json, Type type, void* map);
    Any ReadUntyped(const Json& json);

    ContentLibrary& _library;
    std::string _file;
    std::string _place;
    const ObjectScope* _scope;
};

}  // namespace QZ::Vorlund::Engine
