#pragma once

#include "vorlund-core/Namespace.h"

namespace QZ::Vorlund::Core {

namespace KStringExtension {

/// "hELLO wORLD" becomes "Hello world". Throws `std::invalid_argument` for an empty text.
std::string GetFriendlyWord(const std::string& input);
std::string CombineWithSeparator(const std::vector<std::string>& texts, std::string_view separator);
/// Empty pieces are kept, so there is always one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ToLower(std::string text);
/// With every occurrence of `piece` taken out.
std::string Without(std::string text, std::string_view piece);

}  // namespace KStringExtension

namespace TimeExtension {

/// Milliseconds since 1970, by the device's clock.
std::int64_t GetTime();
/// How long ago such a moment was: "14:05", "3 days ago". Empty for 0.
std::string GetTimeDifference(double moment);
/// Such a moment in local time, by a pattern of `strftime`.
std::string FormatLocal(std::int64_t moment, const char* pattern);

}  // namespace TimeExtension

}  // namespace QZ::Vorlund::Core
