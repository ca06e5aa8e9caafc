#pragma once

#include "engine/platform.h"

#include <nlohmann/json_fwd.hpp>

namespace pellumire {

/// One JSON object, kept in a file of the documents folder.
class Store {
public:
    /// A real record is about 10 kB. A larger file would be slow to save at every turn of a page, or fill memory.
    static constexpr std::size_t largestFile = 1 << 20;

    Store(Files& files, Host& host, std::string name) : files_(files), host_(host), name_(std::move(name)) {}

    /// Gives null when there is no record. A file that holds no JSON object, or is larger than any record, is kept
    /// under another name. One that cannot be read at all stays where it is, and is never saved over.
    nlohmann::json load();
    /// A save that fails leaves the old file whole, and writes one warning. So does a record that has outgrown the
    /// largest file, which the next load would set aside. Saves that fail in the same way are not named again until
    /// one has succeeded: a book saves at every turn of a page.
    void save(const nlohmann::json& record);

private:
    void setDamagedFileAside();
    void saveFailed(const std::string& why);

    Files& files_;
    Host& host_;
    std::string name_;
    /// Why the file in place holds no record, while it cannot be moved aside.
    std::string damage_;
    /// The file in place may hold a record that the disk or the rights kept from this run.
    bool unreadable_ = false;
    /// Why the last save failed; empty when it succeeded.
    std::string lastFailure_;
};

} // namespace pellumire
