/*
 * Cuts the compiler's spelling of the tried values into single items and pairs each name found
 * with the value tried at that position.
 */
#include "engine/reflect/EnumNames.h"

#include <deque>
#include <vector>

namespace QZ::Vorlund::Engine {

std::span<const Enumerator> EnumNames::Parse(std::string_view spelling) {
    // A deque never moves its elements when it grows, so spans returned earlier stay valid.
    static std::deque<std::vector<Enumerator>> all;
    std::vector<Enumerator>& named = all.emplace_back();

    std::size_t start = spelling.find("= {") + 3;
    for (std::size_t index = 0; index < Tried; ++index) {
        // The name of the enumeration may itself hold brackets and commas.
        std::size_t end = start;
        for (int depth = 0; depth > 0 || (spelling[end] != ',' && spelling[end] != '}'); ++end) {
            depth += std::string_view("<({").find(spelling[end]) != std::string_view::npos;
            depth -= std::string_view(">)}").find(spelling[end]) != std::string_view::npos;
        }
        const std::string_view item = spelling.substr(start, end - start);
        const std::string_view name = item.substr(item.rfind(':') + 1);
        // A value without an enumerator is spelled as a cast: `(Mode)7` holds a `)` and is
        // dropped, while `Mode::Run` is cut to `Run` and kept.
        if (name.find(')') == name.npos) named.push_back({name, TriedValue(index)});
        start = end + 2;
    }
    return named;
}

}  // namespace QZ::Vorlund::Engine
