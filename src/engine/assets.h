#pragma once

#include "engine/platform.h"

#include <unordered_map>
#include <unordered_set>

namespace pellumire {

/// Reads pictures and recordings, and shares each by its path for as long as anything holds it.
class Assets {
public:
    explicit Assets(Platform platform) : platform_(platform) {}

    /// A file that is missing is named once in a warning, and then shows or plays as nothing.
    std::shared_ptr<const Asset> load(const std::string& path);
    /// The same, for a picture, whose bytes are not read here.
    std::shared_ptr<const Asset> picture(const std::string& path);
    Typeface& typeface() const { return platform_.typeface; }

private:
    /// Once for each path.
    void warnIfMissing(const std::string& path);

    Platform platform_;
    std::unordered_map<std::string, std::weak_ptr<const Asset>> loaded_;
    std::unordered_set<std::string> missing_;
    bool shortOfMemory_ = false;
};

} // namespace pellumire
