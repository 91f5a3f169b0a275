/*
 * Takes the messages of one level out of the captured lines, in one pass that leaves the other
 * levels in place.
 */
#include "engine/tests/support/LogCapture.h"

namespace QZ::Vorlund::Engine {

std::vector<std::string> LogCapture::Take(LogLevel level) {
    std::vector<std::string> messages;
    std::erase_if(lines, [&](const LogLine& line) {
        if (line.level == level) messages.push_back(line.message);
        return line.level == level;
    });
    return messages;
}

}  // namespace QZ::Vorlund::Engine
