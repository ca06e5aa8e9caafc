#pragma once

#include "engine/platform.h"

#include <mutex>
#include <utility>
#include <vector>

namespace pellumire {

/// A host for the parts of the platform that are tried alone. It keeps the warnings, from any thread.
class RecordingHost final : public Host {
public:
    void log(std::string_view) override {}
    void warn(std::string_view line) override {
        const std::scoped_lock lock{lock_};
        warnings_.emplace_back(line);
    }
    void enterImmersiveMode() override {}
    void openUrl(const std::string&) override {}
    void requestExit() override {}

    std::vector<std::string> takeWarnings() {
        const std::scoped_lock lock{lock_};
        return std::exchange(warnings_, {});
    }

private:
    std::mutex lock_;
    std::vector<std::string> warnings_;
};

} // namespace pellumire
