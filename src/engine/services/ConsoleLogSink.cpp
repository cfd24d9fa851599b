#include "engine/services/ConsoleLogSink.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {

struct ConsoleLogSink::Impl {
    std::once_flag once;
    std::shared_ptr<spdlog::logger> logger;
};

ConsoleLogSink::ConsoleLogSink() : impl_(std::make_unique<Impl>()) {}

ConsoleLogSink::~ConsoleLogSink() = default;

void ConsoleLogSink::Write(LogLevel level, std::string_view text) {
    try {
        std::call_once(impl_->once, [this] {
            // Not registered in spdlog's registry: the game's logger is ours alone.
            auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
            auto logger = std::make_shared<spdlog::logger>("farm", std::move(sink));
            logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
            logger->set_level(spdlog::level::trace);
            logger->flush_on(spdlog::level::trace);
            impl_->logger = std::move(logger);
        });
        if (!impl_->logger) return;
        spdlog::level::level_enum spdLevel = spdlog::level::info;
        switch (level) {
            case LogLevel::Info:
                spdLevel = spdlog::level::info;
                break;
            case LogLevel::Warning:
                spdLevel = spdlog::level::warn;
                break;
            case LogLevel::Error:
                spdLevel = spdlog::level::err;
                break;
        }
        // The string_view overload logs the text as it is: braces are not format fields.
        impl_->logger->log(spdLevel, spdlog::string_view_t(text.data(), text.size()));
    } catch (...) {
        // Logging never throws.
    }
}

}  // namespace engine
