/*
 * Words the messages for unknown names and suggests the closest known one. FindNearest compares
 * the name with each candidate by EditDistance. UnknownNameMessage takes the nearest at any
 * distance, but UnknownTypeMessage wants a close one.
 */
#include "engine/content/Suggestion.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace QZ::Vorlund::Engine {

namespace {

std::size_t EditDistance(std::string_view a, std::string_view b) {
    // One row serves for the whole table: row[j] is the distance from the letters of `a` read so
    // far to the first j of `b`. `diagonal` saves the value that row[j - 1] had before this
    // letter.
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

struct Nearest {
    const std::string* name = nullptr;
    std::size_t distance = 0;
};

Nearest FindNearest(std::string_view name, const std::vector<std::string>& known) {
    Nearest nearest;
    for (const std::string& each : known) {
        // The cut at 100 bounds the work for a very long name.
        const std::size_t distance = EditDistance(name.substr(0, 100), each);
        // On a tie the earlier one stays. The result points into `known`, which must outlive it.
        if (nearest.name && distance >= nearest.distance) continue;
        nearest = {&each, distance};
    }
    return nearest;
}

}  // namespace

std::string UnknownNameMessage(std::string_view what, std::string_view name,
                               const std::vector<std::string>& known) {
    const Nearest nearest = FindNearest(name, known);
    const std::string message = fmt::format("no {} \"{}\"", what, name);
    return nearest.name ? fmt::format("{}; did you mean \"{}\"?", message, *nearest.name) : message;
}

std::string UnknownTypeMessage(std::string_view name, const std::vector<std::string>& known) {
    const Nearest nearest = FindNearest(name, known);
    // Allows 2 edits for 5 letters, so "Camra" still suggests "Camera", 1 edit away.
    if (nearest.name && nearest.distance <= name.size() / 3 + 1)
        return fmt::format("no type \"{}\"; did you mean \"{}\"?", name, *nearest.name);
    return fmt::format(
        "no type \"{}\": a class is known to content once the Register...Types function of its "
        "folder registers it",
        name);
}

}  // namespace QZ::Vorlund::Engine
