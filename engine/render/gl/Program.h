#pragma once

#include <span>
#include <unordered_map>

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// A linked pair of shaders.
class Program {
public:
    /// Throws `std::runtime_error` with the compiler's message.
    Program(const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;

    // For the program in use. Names must be literals; one that it lacks is passed over.
    void Set(std::string_view name, int value);
    void Set(std::string_view name, float value);
    void Set(std::string_view name, Vector3 value);
    void Set(std::string_view name, Vector4 value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vector4> values);
    void Set(std::string_view name, const Matrix4x4& value);

private:
    int Location(std::string_view name);

    unsigned _id;
    std::unordered_map<std::string_view, int> _locations;
};

}  // namespace QZ::Vorlund::Engine
