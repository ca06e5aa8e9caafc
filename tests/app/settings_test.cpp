/*
 * Checks how the settings record is loaded, repaired, set aside and saved, using real files in the
 * player's documents folder. Most tests plant a record, start or restart the app, and then compare
 * the warnings, the settings in memory and the file on disk. Bad entries are replaced one by one,
 * a file that is no usable record is renamed to a numbered damaged name, and a file that cannot be
 * read is left alone. The later tests cover saves that must not happen or that fail, and check
 * that the old record survives them.
 */
#include "support/player.h"
#include "support/without_overriding_rights.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <fstream>

namespace pellumire {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file{path};
    return {std::istreambuf_iterator{file}, {}};
}

/// A record in which as much as possible differs from a first install.
json playedRecord() {
    // Flags not named here keep the state a default Settings gives them.
    Settings settings{.musicOn = false, .booksLevel = 3, .flyingLevel = 4, .flyingBonus = 120, .popcurrentLevel = 3.5};
    settings.poplevelsComplete[1] = settings.poplevelsComplete[2] = true;
    for (BookRecord& book : settings.books) {
        book.currentPage = 9;
        for (PageRecord& page : book.levels[1].page) page.complete = true;
    }
    settings.trophies[1].status = true;
    json record;
    writeSettings(settings, record);
    return record;
}

// The result has passed through both loading and saving, so comparing it with the planted record
// shows anything either step lost or changed.
json savedAgain(Player& player) {
    player.app().save();
    return json::parse(player.savedFile());
}

TEST(SettingsFile, TheFirstStartWritesTheTwentyFourKeys) {
    const Player player{{.scene = ""}};
    json record = json::parse(player.savedFile());
    // The three lists checked by sample plus the 21 keys in the literal below make 24.
    EXPECT_EQ(record.size(), 24U);
    EXPECT_EQ(record["books"][4]["levels"][3]["page"].size(), 16U);
    EXPECT_EQ(record["books"][5]["levels"][3]["page"][25], json::parse(R"({"complete": false})"));
    EXPECT_EQ(record["trophies"][11], json::parse(R"({"name": "zoomylettersbonus", "status": false})"));
    EXPECT_EQ(record["abcbooks"][3], json::parse(R"({"name": "funk", "status": false})"));
    // With the lists gone the rest is compared whole, so a missing key or an unexpected one fails
    // the test.
    for (const char* list : {"books", "trophies", "abcbooks"}) record.erase(list);
    EXPECT_EQ(record, json::parse(R"({
        "debugOn": false, "fingerSwipe": false, "musicOn": true, "musicGameOnly": false, "readStory": true,
        "abctalkOn": true, "showBookArrows": false, "forceLinear": false, "booksLevel": 1, "booksForceOrder": false,
        "flyingLevel": 1, "flyingLevel6": false, "flyingBonus": 0, "flyingScore": 0, "popcurrentLevel": 1,
        "poplevelsComplete": [false, false, false, false, false, false, false], "forceAppOrder": true,
        "gamesLocked": false, "levelcomplete": [false, false, false, false], "concgamecurrentLevel": 1,
        "concgamelevelsComplete": [false, false, false, false, false, false, false, false, false]})"));
}

TEST(SettingsFile, AbsentFlagsAndUnknownMembersStayAsTheyAre) {
    json record = playedRecord();
    record.erase("gamesLocked");
    record.erase("booksLevel");
    record["trophies"][2].erase("status");
    record["trophies"][3]["name"] = "renamed";
    record["fromANewerVersion"] = {{"list", {1, 2.5, "three"}}};
    record["books"][0]["bookmark"] = 4;
    Player player{{.scene = "", .storedFile = record.dump()}};
    const Flag gamesLocked = player.app().mydataG.settings.gamesLocked;
    // A Flag has a third state besides true and false. An absent flag must load as that state, or
    // the save would write a value the record never had.
    EXPECT_FALSE(gamesLocked == true || gamesLocked == false);
    EXPECT_EQ(savedAgain(player), record);
}

TEST(SettingsFile, ABadEntryGetsItsFirstInstallValueAndAllElseIsKept) {
    json firstInstall;
    writeSettings({}, firstInstall);
    // An empty optional stands for removing the entry, which differs from json{}, a null that is
    // stored in its place.
    const std::optional<json> missing;
    // Each pair is a JSON pointer and the bad value to put there. Some are of the wrong type,
    // others only out of range: playedRecord holds a popcurrentLevel of 3.5, which is accepted,
    // while 4.5 is not.
    for (const auto& [path, value] : std::vector<std::pair<std::string, std::optional<json>>>{
             {"/trophies", missing},
             {"/flyingBonus", missing},
             {"/books/5", missing},
             {"/books/0/levels/0/page/15", missing},
             {"/poplevelsComplete", json{}},
             {"/poplevelsComplete/1", json("yes")},
             {"/musicOn", json(0)},
             {"/booksLevel", json(5)},
             {"/flyingLevel", json(2.5)},
             {"/flyingBonus", json(1e300)},
             {"/popcurrentLevel", json(4.5)},
             {"/books/1/currentPage", json(17)},
             {"/books/2/levels/0", json(7)},
         }) {
        SCOPED_TRACE(path);
        const json::json_pointer entry{path};
        json stored = playedRecord();
        json expected = stored;
        // Only the damaged entry goes back to its first install value. With a bad flyingBonus the
        // bonus becomes 0 instead of 120, while flyingLevel stays 4.
        expected[entry] = firstInstall[entry];
        if (value) {
            stored[entry] = *value;
        } else {
            stored = stored.patch({{{"op", "remove"}, {"path", path}}});
        }
        Player player{{.scene = "", .storedFile = stored.dump()}};
        // One bad entry gives one warning, even where a whole list such as the trophies is
        // missing.
        EXPECT_EQ(player.takeWarnings().size(), 1U);
        // Equal documents give an empty diff. On a failure it shows just the differing paths
        // instead of two whole records.
        EXPECT_EQ(json::diff(savedAgain(player), expected), json::array());
    }
}

/// Starts the app on whatever the test leaves in the documents folder, without the loading screens' repair.
Player playerForRestarts() {
    return Player{{.scene = "",
                   .extraScenes = {{App::firstScene, [](App& app) { return std::make_unique<Scene>(app.engine); }}}}};
}

TEST(SettingsFile, AnUnreadableFileIsKeptAndNeverOverAnEarlierOne) {
    // The brackets are left open here, so this is cut-off JSON. The last damaged case closes them
    // again and is well-formed, but nested 200,000 deep.
    const std::string deep = R"({"a":)" + std::string(200'000, '[');
    // Besides the cut-off and the deeply nested records there are an empty file, bytes that are
    // not UTF-8, and an array, which is valid JSON but not an object with keys.
    const std::vector<std::string> damaged{"",   playedRecord().dump().substr(0, 900),  "\xff\xfe garbage", "[1, 2]",
                                           deep, deep + std::string(200'000, ']') + "}"};
    Player player = playerForRestarts();
    for (const std::string& bytes : damaged) {
        std::ofstream{player.documents() / "settings.json"} << bytes;
        player.restart();
        EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("kept as")));
        EXPECT_EQ(player.saved(), Settings{});
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Numbering starts at 1, so damaged[0] is in settings.json.damaged-1. All the copies are
        // read only after the last restart, which shows that no later one replaced an earlier one.
        // A plain comparison keeps a failure from printing hundreds of thousands of characters.
        EXPECT_TRUE(contentsOf(player.documents() / ("settings.json.damaged-" + std::to_string(i + 1))) == damaged[i]);
    }
}

TEST(SettingsFile, ARecordOverAMegabyteIsKeptAsideUnread) {
    // This is 30 GiB. The file is stretched to that length by resize_file, so almost none of it is
    // ever written.
    constexpr std::uintmax_t sparse = 30ULL << 30;
    Player player = playerForRestarts();
    int damaged = 0;
    // The bound itself is still accepted, and one byte more is refused.
    for (const std::uintmax_t size : {std::uintmax_t{Store::largestFile}, Store::largestFile + 1, sparse}) {
        SCOPED_TRACE(size);
        json record = playedRecord();
        // The key goes in with an empty string first, so that the dump measured below already
        // counts its name and quotes. Each x then adds one byte, and the dump comes out exactly as
        // long as wanted.
        record["fromANewerVersion"] = "";
        const std::size_t written = std::min<std::uintmax_t>(size, Store::largestFile + 1);
        record["fromANewerVersion"] = std::string(written - record.dump().size(), 'x');
        const auto file = player.documents() / "settings.json";
        std::ofstream{file} << record.dump();
        std::filesystem::resize_file(file, size);
        player.restart();
        if (size <= Store::largestFile) {
            EXPECT_EQ(savedAgain(player), record);
        } else {
            EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("kept as")));
            EXPECT_EQ(player.saved(), Settings{});
            const auto keptAs = player.documents() / ("settings.json.damaged-" + std::to_string(++damaged));
            // The full length shows that the file was moved aside as it was, not cut down or
            // rewritten.
            EXPECT_EQ(std::filesystem::file_size(keptAs), size);
        }
    }
}

TEST(SettingsFile, ARecordThatASaveWouldGrowPastAMegabyteIsLeftAsItWas) {
    // At the bound, and from a version without levelcomplete, which the save puts back.
    json record = playedRecord();
    record.erase("levelcomplete");
    record["fromANewerVersion"] = "";
    // This fills the file to the last byte, so putting levelcomplete back leaves no room and the
    // save must be refused.
    record["fromANewerVersion"] = std::string(Store::largestFile - record.dump().size(), 'x');
    Player player = playerForRestarts();
    std::ofstream{player.documents() / "settings.json"} << record.dump();
    player.restart();
    player.app().mydataG.settings.flyingScore = 26;
    player.app().save();
    // The first warning comes from loading, which fills in the missing entry, and the second from
    // the refused save.
    EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("levelcomplete"), HasSubstr("not saved")));
    // The file still lacks levelcomplete and does not have the new flyingScore, so the refused
    // save wrote nothing.
    EXPECT_EQ(json::parse(player.savedFile()), record);
    player.restart();
    EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("levelcomplete")));
    // The value from playedRecord shows that the record left behind still loads as the player's
    // own, not as a first install.
    EXPECT_EQ(player.app().mydataG.settings.booksLevel, 3);
}

TEST(SettingsFile, AFolderOrAPipeWhereTheRecordBelongsIsKeptAside) {
    namespace fs = std::filesystem;
    // Opening a pipe to read normally blocks until something opens it for writing, so a start that
    // simply opened the record would hang here.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> planted{
        {"a folder", [](const fs::path& record) { fs::create_directories(record / "inside"); }},
        {"a pipe", [](const fs::path& record) { ASSERT_EQ(mkfifo(record.c_str(), 0666), 0); }},
    };
    Player player = playerForRestarts();
    int damaged = 0;
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        const auto record = player.documents() / "settings.json";
        // The previous round ended with a save, so an ordinary record is in the way, and mkfifo
        // fails on a name that exists.
        fs::remove(record);
        plant(record);
        player.restart();
        const std::string keptAs = "settings.json.damaged-" + std::to_string(++damaged);
        EXPECT_THAT(player.takeWarnings(), ElementsAre(HasSubstr("; it is kept as " + keptAs)));
        EXPECT_TRUE(fs::exists(fs::symlink_status(player.documents() / keptAs)));
        EXPECT_EQ(player.saved(), Settings{});
        // With the odd entry out of the way, saving under the usual name must work again at once.
        player.app().mydataG.settings.flyingScore = 26;
        EXPECT_EQ(savedAgain(player)["flyingScore"], 26);
    }
}

TEST(SettingsFile, ARecordThatCannotBeReadIsLeftAsItIsAndComesBackWhenItCan) {
    Player player = playerForRestarts();
    const auto record = player.documents() / "settings.json";
    std::ofstream{record, std::ios::trunc} << playedRecord().dump();
    std::filesystem::permissions(record, std::filesystem::perms::none);
    {
        // Permission bits do not stop a privileged user such as root, who could read the record
        // anyway. The guard covers just the restart and ends with this block.
        const WithoutOverridingRights asAnyUser;
        player.restart();
    }
    EXPECT_THAT(player.takeWarnings(), ElementsAre("settings.json cannot be read (Permission denied); it is left as "
                                                   "it is, and nothing is saved over it"));
    EXPECT_EQ(player.app().mydataG.settings, Settings{});
    player.app().mydataG.settings.flyingScore = 26;
    player.app().save();
    // The record is the only entry in the folder, so the save left neither a draft nor a copy set
    // aside.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{player.documents()}, {}), 1);

    std::filesystem::permissions(record, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    player.restart();
    // The score of 26 is gone and the old record is back, because it was set while saving was held
    // off and the restart read the file afresh.
    EXPECT_EQ(savedAgain(player), playedRecord());
}

TEST(SettingsFile, AFailedSaveIsNamedOnceUntilItFailsAnotherWayOrSavingComesBack) {
    namespace fs = std::filesystem;
    Player player{{.scene = "", .storedFile = playedRecord().dump()}};
    const WithoutOverridingRights asAnyUser;
    // Taking the write right from the folder stops files from being created or renamed in it,
    // while the record keeps its own rights.
    const auto writable = [&](bool may) {
        fs::permissions(player.documents(), fs::perms::owner_write,
                        may ? fs::perm_options::add : fs::perm_options::remove);
    };
    // Both saves meet the same obstacle, but the callers expect a single warning, so the repeat
    // must stay silent.
    const auto saveTwice = [&](int score) {
        player.app().mydataG.settings.flyingScore = score;
        player.app().save();
        player.app().save();
        return player.takeWarnings();
    };
    writable(false);
    EXPECT_THAT(saveTwice(1), ElementsAre("settings.json was not saved: Permission denied"));
    writable(true);
    const fs::path away = player.documents().string() + " away";
    fs::rename(player.documents(), away);
    // A plain file where the folder was makes every path below it fail with another error, and a
    // new reason is reported even though no save has worked in between.
    std::ofstream{player.documents()} << "in the folder's place";
    EXPECT_THAT(saveTwice(2), ElementsAre("settings.json was not saved: Not a directory"));
    fs::remove(player.documents());
    fs::rename(away, player.documents());
    // The record returns with its folder and still holds none of the scores that failed to save.
    EXPECT_EQ(json::parse(player.savedFile()), playedRecord());

    // A folder under the draft's name is the app's own to set aside.
    fs::create_directories(player.documents() / "settings.json.new/inside");
    EXPECT_THAT(saveTwice(3), ElementsAre("settings.json.new is a folder; it is kept as settings.json.new.damaged-1"));
    EXPECT_EQ(json::parse(player.savedFile())["flyingScore"], 3);
    writable(false);
    // The text is the same as for the first failure. It is reported again because the save of
    // score 3 went through in between.
    EXPECT_THAT(saveTwice(4), ElementsAre("settings.json was not saved: Permission denied"));
    writable(true);
    EXPECT_EQ(savedAgain(player)["flyingScore"], 4);
}

} // namespace
} // namespace pellumire
