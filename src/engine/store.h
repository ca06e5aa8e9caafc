#pragma once

#include "engine/platform.h"

#include <nlohmann/json_fwd.hpp>

namespace pellumire {

/// One JSON object, kept in a file of the documents folder.
class Store {
public:
    Store(Files& files, Host& host, std::string name) : files_(files), host_(host), name_(std::move(name)) {}

    /// Gives null when there is no record. A file that holds no JSON object is kept under another name.
    nlohmann::json load();
    /// A save that fails leaves the old file whole, and writes one warning.
    void save(const nlohmann::json& record);

private:
    bool setDamagedFileAside();

    Files& files_;
    Host& host_;
    std::string name_;
    bool damagedFileInPlace_ = false;
};

} // namespace pellumire
