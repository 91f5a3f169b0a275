#include "engine/object/Errors.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace QZ::Vorlund::Engine {

std::string ShortTypeName(const std::type_info& type) {
    static constexpr std::pair<std::string_view, std::string_view> spellings[] = {
        {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
         "string"},
        {"glm::vec<2, float, (glm::qualifier)0>", "Vector2"},
        {"glm::vec<3, float, (glm::qualifier)0>", "Vector3"},
        {"glm::vec<4, float, (glm::qualifier)0>", "Vector4"},
        {"glm::vec<2, int, (glm::qualifier)0>", "Vector2Int"},
        {"glm::qua<float, (glm::qualifier)0>", "Quaternion"},
        {"QZ::Vorlund::Engine::", ""},
        {"QZ::Vorlund::Core::", ""},
        {"QZ::Vorlund::Weave::", ""},
        {"QZ::Game::", ""},
        {"QZ::App::", ""},
        {"(anonymous namespace)::", ""},
        {" >", ">"},
        {"<>", ""}};

    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    for (const auto& [from, to] : spellings) {
        for (auto at = name.find(from); at != name.npos; at = name.find(from, at)) {
            name.replace(at, from.size(), to);
        }
    }
    return name;
}

void ThrowNullReference(const std::type_info& pointer, bool destroyed) {
    std::string name = ShortTypeName(pointer);
    name.pop_back();
    throw NullReferenceError(destroyed ? fmt::format("Used a destroyed {}", name)
                                       : fmt::format("Used an empty reference to {}", name));
}

}  // namespace QZ::Vorlund::Engine
