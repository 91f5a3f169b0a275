#pragma once

#include "engine/Prelude.h"

namespace QZ::Vorlund::Engine {

/// Keeps what is logged, for a test to read.
class LogCapture : public LogSink {
public:
    void Write(const LogLine& line) override { lines.push_back(line); }

    /// Removes the lines of that level, and returns their messages.
    std::vector<std::string> Take(LogLevel level);

    std::vector<LogLine> lines;
};

}  // namespace QZ::Vorlund::Engine
