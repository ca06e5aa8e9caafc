/*
 * Turns the app's settings into JSON and back, and mends stored values that don't fit. The
 * describe overloads walk a record's members and hand each one to a visitor: Reader copies from
 * JSON into a value that already holds its first-install state, and Writer copies the other way.
 * Nested records recurse through list and entry, which call describe again. SettingsFile keeps the
 * JSON from load in record_, and save writes over that same object, so members that describe
 * doesn't mention survive a round trip.
 */
#include "app/settings_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace pellumire {
namespace {

using nlohmann::json;

constexpr const char* fileName = "settings.json";
constexpr std::array balloonLevels{1.0, 2.0, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0};

// The file's layout, told once for both reading and writing.

void describe(auto&& members, PageRecord& page) {
    members.flag("complete", page.complete);
}

void describe(auto&& members, BookLevelRecord& level) {
    members.flag("complete", level.complete);
    members.list("page", level.page);
}

void describe(auto&& members, BookRecord& book) {
    // The upper bound is the page count of level 1, whichever level is being read.
    members.whole("currentPage", book.currentPage, 1, book.levels[1].page.count());
    members.list("levels", book.levels);
}

void describe(auto&& members, Achievement& achievement) {
    members.name("name", achievement.name);
    members.flag("status", achievement.status);
}

void describe(auto&& members, Settings& settings) {
    members.flag("debugOn", settings.debugOn);
    members.flag("fingerSwipe", settings.fingerSwipe);
    members.flag("musicOn", settings.musicOn);
    members.flag("musicGameOnly", settings.musicGameOnly);
    members.flag("readStory", settings.readStory);
    members.flag("abctalkOn", settings.abctalkOn);
    members.flag("showBookArrows", settings.showBookArrows);
    members.flag("forceLinear", settings.forceLinear);
    // Both directions depend on lacksBooksLevel being set before this runs. When it is true the
    // member is neither read, reported as mended nor written.
    if (!settings.lacksBooksLevel) members.whole("booksLevel", settings.booksLevel, 1, bookLevelCount);
    members.flag("booksForceOrder", settings.booksForceOrder);
    members.whole("flyingLevel", settings.flyingLevel, 1, flyingLevelCount);
    members.flag("flyingLevel6", settings.flyingLevel6);
    members.whole("flyingBonus", settings.flyingBonus, 0, highestTotal);
    members.whole("flyingScore", settings.flyingScore, 0, highestTotal);
    members.balloonLevel("popcurrentLevel", settings.popcurrentLevel);
    members.list("poplevelsComplete", settings.poplevelsComplete);
    members.flag("forceAppOrder", settings.forceAppOrder);
    members.flag("gamesLocked", settings.gamesLocked);
    members.list("levelcomplete", settings.levelcomplete);
    members.list("concgamelevelsComplete", settings.concgamelevelsComplete);
    members.whole("concgamecurrentLevel", settings.concgamecurrentLevel, 1, memoryLevelCount);
    members.list("books", settings.books);
    members.list("abcbooks", settings.abcbooks);
    members.list("trophies", settings.trophies);
    members.flag("goToTrophies", settings.goToTrophies);
    members.flag("timersPaused", settings.timersPaused);
    members.whole("recordNumSeconds", settings.recordNumSeconds, 0, lastShowSecond);
}

/// Reads one object's members into values that start out as a first install.
struct Reader {
    const json& object;
    std::string path;
    std::vector<std::string>& mended;

    // A missing flag is replaced by an empty Flag, even where the first-install value is set, and
    // isn't reported. A member of another type, such as 1 or "true", is reported and the
    // first-install value stays.
    void flag(const char* key, Flag& value) const {
        if (!object.contains(key)) {
            value = {};
        } else if (const json* stored = accept(key, std::mem_fn(&json::is_boolean))) {
            value = stored->get<bool>();
        }
    }

    void name(const char* key, std::string& value) const {
        if (const json* stored = accept(key, std::mem_fn(&json::is_string))) value = stored->get<std::string>();
    }

    // The number is tested as a double before it is converted, so an oversized value is refused
    // instead of overflowing an int. With a range of 1 to 7, both 7 and 7.0 give 7, while 7.5, 0
    // and 8 are reported and leave the value alone.
    template <class Number> void whole(const char* key, Number& value, int lowest, int highest) const {
        // A missing optional number is a legitimate state, so it skips the report that accept
        // would make.
        if (std::is_same_v<Number, std::optional<int>> && !object.contains(key)) return;
        const auto fits = [&](const json& stored) {
            if (!stored.is_number()) return false;
            const auto number = stored.get<double>();
            return number >= lowest && number <= highest && number == std::floor(number);
        };
        if (const json* stored = accept(key, fits)) value = stored->get<int>();
    }

    void balloonLevel(const char* key, double& value) const {
        // Exact comparison works here because whole numbers and 3.5 have exact binary forms. 3.5
        // is taken, 2.5 is refused.
        const auto fits = [](const json& stored) {
            return stored.is_number() && std::ranges::count(balloonLevels, stored.get<double>()) > 0;
        };
        if (const json* stored = accept(key, fits)) value = stored->get<double>();
    }

    // Entries count from 1 and JSON elements from 0. A member that isn't an array is reported once
    // under its own path; a short array gets one report for each entry it lacks, and surplus
    // elements are ignored. Nested paths grow into forms such as "books[1].levels[2].page[3]".
    template <class Entry> void list(const char* key, Numbered<Entry>& entries) const {
        const json* stored = accept(key, std::mem_fn(&json::is_array));
        if (stored == nullptr) return;
        for (int number = 1; number <= entries.count(); ++number) {
            const std::string entryPath = path + key + "[" + std::to_string(number) + "]";
            const auto index = static_cast<std::size_t>(number - 1);
            if (index >= stored->size() || !entry((*stored)[index], entries[number], entryPath)) {
                mended.push_back(entryPath);
            }
        }
    }

    // Unlike a missing flag member, a list element that isn't a boolean counts as mended and keeps
    // its first-install value.
    static bool entry(const json& stored, Flag& value, const std::string&) {
        if (stored.is_boolean()) value = stored.get<bool>();
        return stored.is_boolean();
    }

    bool entry(const json& stored, auto& record, const std::string& entryPath) const {
        // The nested Reader shares the same mended list, so faults deep inside a record end up in
        // the caller's report.
        if (stored.is_object()) describe(Reader{stored, entryPath + ".", mended}, record);
        return stored.is_object();
    }

    // Gives a pointer into the stored JSON, valid while that JSON is unchanged, or null after
    // noting the path. Callers keep their starting value on null.
    const json* accept(const char* key, auto&& fits) const {
        const auto member = object.find(key);
        if (member != object.end() && fits(*member)) return &*member;
        mended.push_back(path + key);
        return nullptr;
    }
};

struct Writer {
    json& object;

    void flag(const char* key, Flag value) const {
        // Erasing the key keeps "absent" distinct from false, so the next read finds the flag
        // absent again.
        if (value.absent()) {
            object.erase(key);
        } else {
            object[key] = value == true;
        }
    }

    void name(const char* key, const std::string& value) const { object[key] = value; }

    // Takes an optional so that plain and optional numbers share one method. The two bounds go
    // unused, but the signature must match Reader's because describe calls both.
    void whole(const char* key, std::optional<int> value, int, int) const {
        if (value) {
            object[key] = *value;
        } else {
            object.erase(key);
        }
    }

    void balloonLevel(const char* key, double value) const {
        // Whole levels are stored as integers: 3.0 becomes 3, while 3.5 stays 3.5.
        object[key] = value == std::floor(value) ? json(static_cast<int>(value)) : json(value);
    }

    template <class Entry> void list(const char* key, Numbered<Entry>& entries) const {
        json& stored = object[key];
        if (!stored.is_array()) stored = json::array();
        std::size_t index = 0;
        // Indexing one past the end of a JSON array appends a null, which entry then turns into a
        // boolean or an object. Elements beyond the last entry are left as they are.
        for (Entry& value : entries) entry(stored[index++], value);
    }

    static void entry(json& stored, Flag& value) { stored = value == true; }

    static void entry(json& stored, auto& record) {
        // Only something that isn't an object is replaced, since an existing one may hold members
        // to preserve.
        if (!stored.is_object()) stored = json::object();
        describe(Writer{stored}, record);
    }
};

} // namespace

Settings readSettings(const json& record, std::vector<std::string>& mended) {
    Settings settings;
    // Must come before describe, which decides by it whether to look for the member at all.
    settings.lacksBooksLevel = !record.contains("booksLevel");
    describe(Reader{record, "", mended}, settings);
    return settings;
}

void writeSettings(const Settings& settings, json& record) {
    // describe takes its record by non-const reference for the Reader's sake, so writing works on
    // a copy.
    Settings described = settings;
    Writer::entry(record, described);
}

SettingsFile::SettingsFile(Files& files, Host& host)
    : host_(host), store_(files, host, fileName), record_(std::make_unique<json>()) {}

// Defined here, where json is a complete type, because deleting through the unique_ptr needs one.
SettingsFile::~SettingsFile() = default;

Settings SettingsFile::load() {
    *record_ = store_.load();
    // Null means that there is no stored record. save then fills record_ as well, so later saves
    // build on it.
    if (record_->is_null()) {
        save({});
        return {};
    }
    std::vector<std::string> mended;
    Settings settings = readSettings(*record_, mended);
    if (!mended.empty()) {
        // Names the first path and counts the rest: three mended entries give the first one "and 2
        // more".
        const std::string others = mended.size() > 1 ? " and " + std::to_string(mended.size() - 1) + " more" : "";
        host_.warn(std::string{fileName} + ": using the first-install value for " + mended.front() + others);
    }
    return settings;
}

// Before load has run, record_ is still null, so the result would hold nothing but the members
// listed in describe.
void SettingsFile::save(const Settings& settings) {
    writeSettings(settings, *record_);
    store_.save(*record_);
}

} // namespace pellumire
