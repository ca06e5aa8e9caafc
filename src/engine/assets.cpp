#include "engine/assets.h"

#include <new>

namespace pellumire {

std::shared_ptr<const Asset> Assets::load(const std::string& path) {
    std::weak_ptr<const Asset>& shared = loaded_[path];
    if (auto asset = shared.lock()) return asset;

    std::string bytes;
    try {
        bytes = platform_.files.readAsset(path).value_or("");
    } catch (const std::bad_alloc&) {
        // Left out, and kept by nobody, so that it is read again when it is next asked for.
        if (!shortOfMemory_) platform_.host.warn("recordings are left out for want of memory, from " + path + " on");
        shortOfMemory_ = true;
        return std::make_shared<const Asset>(Asset{path, {}});
    }
    // One that is there but cannot be read has been named by the files.
    if (bytes.empty() && !platform_.files.hasAsset(path)) warnIfMissing(path);
    auto asset = std::make_shared<const Asset>(Asset{path, std::move(bytes)});
    shared = asset;
    return asset;
}

std::shared_ptr<const Asset> Assets::picture(const std::string& path) {
    std::weak_ptr<const Asset>& shared = loaded_[path];
    if (auto asset = shared.lock()) return asset;

    if (!platform_.files.hasAsset(path)) warnIfMissing(path);
    auto asset = std::make_shared<const Asset>(Asset{path, {}});
    shared = asset;
    return asset;
}

void Assets::warnIfMissing(const std::string& path) {
    if (missing_.insert(path).second) platform_.host.warn(path + " is missing or empty");
}

} // namespace pellumire
