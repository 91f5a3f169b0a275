/*
 * Splits a replay line into words once, in the constructor, and then hands them out in order
 * through one cursor, `_next`. The cursor moves only when a word is taken, so `NextIsNumber` and a
 * failed `Skip` leave the line as it was. Taking past the end throws a `ReplayError` before the
 * vector is read.
 */
#include "app/replay/Words.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "engine/content/Suggestion.h"

namespace QZ::App {

Words::Words(const std::string& line) {
    std::istringstream stream(line);
    // Spaces go before the peek, so "#" counts only where a word starts: `a#b` is one word, `a #b`
    // gives just `a`.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        _words.push_back(word);
    }
}

bool Words::Skip(std::string_view word) {
    const bool matches = !AtEnd() && _words[_next] == word;
    _next += matches;
    return matches;
}

std::string Words::Take(std::string_view what) {
    if (AtEnd()) throw ReplayError(fmt::format("the {} is missing", what));
    return _words[_next++];
}

std::string Words::TakeOneOf(std::string_view what, const std::vector<std::string>& known) {
    std::string word = Take(what);
    if (!std::ranges::count(known, word)) throw ReplayError(UnknownNameMessage(what, word, known));
    return word;
}

double Words::TakeNumber() {
    const std::string word = Take("number");
    // An empty optional compares as less than 0, so a word that is no number fails here like a
    // negative one.
    if (const std::optional<double> number = AsNumber(word); number >= 0) return *number;
    throw ReplayError(fmt::format("expected a number from 0 up, found \"{}\"", word));
}

Vector2 Words::TakePoint() {
    // A braced list is evaluated from left to right, so x is taken before y.
    return {TakeNumber(), TakeNumber()};
}

bool Words::NextIsNumber() const {
    return !AtEnd() && AsNumber(_words[_next]);
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw ReplayError(fmt::format("\"{}\" is one word too many", _words[_next]));
}

std::optional<double> Words::AsNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12px" is no number. `from_chars` also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        return {};
    return number;
}

}  // namespace QZ::App
