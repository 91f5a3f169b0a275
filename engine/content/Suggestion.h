#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QZ::Vorlund::Engine {

/// `no field "x"; did you mean "y"?`, with the known name that is fewest edits away.
std::string UnknownNameMessage(std::string_view what, std::string_view name,
                               const std::vector<std::string>& known);

/// `no type "x"; did you mean "y"?` for a likely typo. A name that no known type comes near is more
/// likely a class that nobody registered, and the message says where that is done.
std::string UnknownTypeMessage(std::string_view name, const std::vector<std::string>& known);

}  // namespace QZ::Vorlund::Engine
