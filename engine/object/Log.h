#pragma once

#include <exception>
#include <string>

#include "engine/object/Ref.h"

namespace QZ::Vorlund::Engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
    Ref<Tracked> context;
    /// The context's label when the line was written; empty without a context.
    std::string where;

    std::string ToString() const;
};

/// Receives the log for as long as it exists, in place of the sink before it or of the console.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    virtual ~LogSink();

    virtual void Write(const LogLine& line) = 0;

private:
    LogSink* _previous;
};

namespace Log {

void Info(std::string message, const Ref<Tracked>& context = {});
void Warning(std::string message, const Ref<Tracked>& context = {});
void Error(std::string message, const Ref<Tracked>& context = {});
/// Logs a failure of `context`, which may have destroyed itself on the way.
void Failure(const std::exception& error, const Tracked* context);

}  // namespace Log

/// Runs a callback on the engine's behalf: a failure is logged, and the frame goes on.
template <class F>
void Guarded(const Tracked* context, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Failure(error, context);
    }
}

}  // namespace QZ::Vorlund::Engine
