#include "engine/object/Log.h"

#include <fmt/core.h>

#include <utility>

namespace QZ::Vorlund::Engine {

namespace {

LogSink* currentSink = nullptr;

void Write(LogLevel level, std::string message, const Tracked* context) {
    const LogLine line{level, std::move(message), const_cast<Tracked*>(context),
                       context ? context->LogLabel() : ""};
    if (currentSink) {
        currentSink->Write(line);
    } else {
        fmt::print(stderr, "{}\n", line.ToString());
    }
}

}  // namespace

std::string LogLine::ToString() const {
    static constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    return prefixes[static_cast<int>(level)] + message + (where.empty() ? "" : " [" + where + "]");
}

LogSink::LogSink() : _previous(std::exchange(currentSink, this)) {}

LogSink::~LogSink() {
    currentSink = _previous;
}

void Log::Info(std::string message, const Ref<Tracked>& context) {
    Write(LogLevel::Info, std::move(message), context.Get());
}

void Log::Warning(std::string message, const Ref<Tracked>& context) {
    Write(LogLevel::Warning, std::move(message), context.Get());
}

void Log::Error(std::string message, const Ref<Tracked>& context) {
    Write(LogLevel::Error, std::move(message), context.Get());
}

void Log::Failure(const std::exception& error, const Tracked* context) {
    Write(LogLevel::Error, error.what(), context);
}

}  // namespace QZ::Vorlund::Engine
