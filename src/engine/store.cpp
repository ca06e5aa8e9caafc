#include "engine/store.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace pellumire {
namespace {

using nlohmann::json;

// Copying and writing a value recurse, so endless nesting must be turned away at the door.
constexpr int deepestNesting = 64;

json parseRecord(const std::string& text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth > deepestNesting;
        return !tooDeep;
    };
    json record = json::parse(text, watchDepth, false);
    return record.is_object() && !tooDeep ? record : json{};
}

} // namespace

json Store::load() {
    const auto [bytes, error] = files_.readDocument(name_, largestFile);
    if (error == std::errc::no_such_file_or_directory) return {};
    const bool damaged = error == std::errc::file_too_large || error == std::errc::is_a_directory;
    if (error && !damaged) {
        // The disk may heal, or the rights be given back, and the record is whole until then.
        unreadable_ = true;
        host_.warn(name_ + " cannot be read (" + error.message() +
                   "); it is left as it is, and nothing is saved over it");
        return {};
    }
    json record = error ? json{} : parseRecord(bytes);
    if (record.is_null()) {
        damage_ = error == std::errc::file_too_large ? "is larger than a record can be"
                  : error                            ? "is a folder"
                                                     : "is damaged";
        setDamagedFileAside();
    }
    return record;
}

void Store::save(const json& record) {
    if (unreadable_) return;
    if (!damage_.empty()) setDamagedFileAside();
    if (!damage_.empty()) {
        saveFailed("the file in its place " + damage_ + ", and cannot be moved");
        return;
    }
    const std::string bytes = record.dump();
    // The next start would set such a file aside unread, and the child's progress with it.
    if (bytes.size() > largestFile) {
        saveFailed("it would be larger than a record can be");
        return;
    }
    if (const std::error_code error = files_.writeDocument(name_, bytes)) {
        saveFailed(error.message());
    } else {
        lastFailure_.clear();
    }
}

void Store::saveFailed(const std::string& why) {
    if (std::exchange(lastFailure_, why) != why) host_.warn(name_ + " was not saved: " + why);
}

void Store::setDamagedFileAside() {
    if (const auto keptAs = files_.setDocumentAside(name_)) {
        host_.warn(name_ + " " + damage_ + "; it is kept as " + *keptAs);
        damage_.clear();
    }
}

} // namespace pellumire
