#include "engine/content/Suggestion.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace QZ::Vorlund::Engine {

namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const std::size_t replaced = diagonal + (letter != b[j - 1]);
            diagonal = row[j];
            row[j] = std::min({replaced, row[j] + 1, row[j - 1] + 1});
        }
    }
    return row.back();
}

}  // namespace

std::string UnknownNameMessage(std::string_view what, std::string_view name,
                               const std::vector<std::string>& known) {
    const std::string* nearest = nullptr;
    std::size_t least = 0;
    for (const std::string& each : known) {
        const std::size_t distance = EditDistance(name.substr(0, 100), each);
        if (nearest && distance >= least) continue;
        nearest = &each;
        least = distance;
    }
    const std::string message = fmt::format("no {} \"{}\"", what, name);
    return nearest ? fmt::format("{}; did you mean \"{}\"?", message, *nearest) : message;
}

}  // namespace QZ::Vorlund::Engine
