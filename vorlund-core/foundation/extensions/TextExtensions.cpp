/*
 * Plain text helpers and the clock functions that turn milliseconds into readable times. Letter
 * case is changed for the ASCII letters alone, and other bytes, such as those of UTF-8 characters,
 * pass through.
 */
#include "vorlund-core/foundation/extensions/TextExtensions.h"

#include <chrono>
#include <ctime>

namespace QZ::Vorlund::Core {

std::string KStringExtension::GetFriendlyWord(const std::string& input) {
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    std::string word = ToLower(input);
    if (word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
    return word;
}

std::string KStringExtension::CombineWithSeparator(const std::vector<std::string>& texts,
                                                   std::string_view separator) {
    std::string combined;
    // The first text is known by its address, not by its content, so an empty first text still
    // gets a separator after it: "" and "a" with "," give ",a".
    for (const std::string& text : texts)
        combined.append(&text == texts.data() ? "" : separator).append(text);
    return combined;
}

std::vector<std::string> KStringExtension::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string KStringExtension::ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::string KStringExtension::Without(std::string text, std::string_view piece) {
    // An empty piece is found at every position and would keep the loop running for ever. The
    // search goes on from the cut, so a piece formed by joining the text before it stays: "aabb"
    // without "ab" gives "ab".
    for (std::size_t at = 0; !piece.empty() && (at = text.find(piece, at)) != text.npos;)
        text.erase(at, piece.size());
    return text;
}

std::int64_t TimeExtension::GetTime() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::string TimeExtension::GetTimeDifference(double moment) {
    if (moment == 0) return {};
    const double days = (GetTime() - moment) / (24 * 60 * 60 * 1000);
    // Rounded down first, as the format alone would round to the nearest: 2.9 days count as 2.
    const auto count = [](double number) { return fmt::format("{:.0f}", std::floor(number)); };
    // A moment in the future gives a negative number and so is shown as a time of day too.
    if (days < 1) return FormatLocal(std::llround(moment), "%H:%M");
    if (days < 31) return count(days) + (days < 2 ? " day ago" : " days ago");
    if (days < 365) return count(days / 31) + " months ago";
    return count(days / 365) + (days / 365 < 2 ? " year ago" : " years ago");
}

std::string TimeExtension::FormatLocal(std::int64_t moment, const char* pattern) {
    const std::time_t seconds = moment / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // If the result doesn't fit the 64 bytes with its end mark, strftime returns 0 and the text is
    // empty.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

}  // namespace QZ::Vorlund::Core
