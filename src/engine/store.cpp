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
    if (!files_.hasDocument(name_)) return {};
    json record = parseRecord(files_.readDocument(name_).value_or(""));
    if (record.is_null()) damagedFileInPlace_ = !setDamagedFileAside();
    return record;
}

void Store::save(const json& record) {
    if (damagedFileInPlace_ && !setDamagedFileAside()) {
        host_.warn(name_ + " was not saved: the unreadable file in its place cannot be moved");
        return;
    }
    damagedFileInPlace_ = false;
    if (const std::error_code error = files_.writeDocument(name_, record.dump())) {
        host_.warn(name_ + " was not saved: " + error.message());
    }
}

bool Store::setDamagedFileAside() {
    const auto keptAs = files_.setDocumentAside(name_);
    if (keptAs) host_.warn(name_ + " cannot be read; it is kept as " + *keptAs);
    return keptAs.has_value();
}

} // namespace pellumire
