#include "engine/store.h"

#include <nlohmann/json.hpp>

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
    if (error && error != std::errc::file_too_large) {
        // The disk may heal, or the rights be given back, and the record is whole until then.
        unreadable_ = true;
        host_.warn(name_ + " cannot be read (" + error.message() +
                   "); it is left as it is, and nothing is saved over it");
        return {};
    }
    json record = error ? json{} : parseRecord(bytes);
    if (record.is_null()) {
        damage_ = error ? "is larger than a record can be" : "is damaged";
        setDamagedFileAside();
    }
    return record;
}

void Store::save(const json& record) {
    if (unreadable_) return;
    if (!damage_.empty()) setDamagedFileAside();
    if (!damage_.empty()) {
        host_.warn(name_ + " was not saved: the file in its place " + damage_ + ", and cannot be moved");
        return;
    }
    const std::string bytes = record.dump();
    // The next start would set such a file aside unread, and the child's progress with it.
    if (bytes.size() > largestFile) {
        host_.warn(name_ + " was not saved: it would be larger than a record can be");
        return;
    }
    if (const std::error_code error = files_.writeDocument(name_, bytes)) {
        host_.warn(name_ + " was not saved: " + error.message());
    }
}

void Store::setDamagedFileAside() {
    if (const auto keptAs = files_.setDocumentAside(name_)) {
        host_.warn(name_ + " " + damage_ + "; it is kept as " + *keptAs);
        damage_.clear();
    }
}

} // namespace pellumire
