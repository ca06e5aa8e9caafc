#include "platform/folders.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace pellumire {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& path) {
    std::ifstream file{path};
    return {std::istreambuf_iterator{file}, {}};
}

TEST(Folders, NothingStandingUnderTheDraftsNameIsFollowedOrWaitedOn) {
    const ScratchFolder elsewhere;
    const fs::path outside = elsewhere.path() / "precious";
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> planted{
        {"a link to a file outside", [&](const fs::path& draft) { fs::create_symlink(outside, draft); }},
        {"a link to nowhere", [&](const fs::path& draft) { fs::create_symlink(elsewhere.path() / "none", draft); }},
        {"a pipe", [](const fs::path& draft) { ASSERT_EQ(mkfifo(draft.c_str(), 0666), 0); }},
        {"the draft of a run that was killed", [](const fs::path& draft) { std::ofstream{draft} << "{\"half"; }},
    };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        const ScratchFolder documents;
        Folders folders{documents.path(), documents.path()};
        std::ofstream{outside} << "not to be written";
        ASSERT_FALSE(folders.writeDocument("settings.json", "old"));
        plant(documents.path() / "settings.json.new");
        EXPECT_FALSE(folders.writeDocument("settings.json", "new"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents.path() / "settings.json")));
        EXPECT_EQ(folders.readDocument("settings.json", 100).bytes, "new");
        EXPECT_EQ(contentsOf(outside), "not to be written");
        EXPECT_EQ(std::distance(fs::directory_iterator{documents.path()}, {}), 1);
    }
}

TEST(Folders, ADocumentsFolderTakesOneCopyOfTheAppAtATime) {
    const ScratchFolder scratch;
    const fs::path documents = scratch.path() / "a child";
    auto first = std::make_unique<Folders>(scratch.path(), documents);
    EXPECT_TRUE(fs::is_directory(documents));
    try {
        Folders second{scratch.path(), documents};
        ADD_FAILURE() << "a second copy was let in";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("in use by another copy"));
    }
    const Folders another{scratch.path(), scratch.path()};
    first.reset();
    EXPECT_NO_THROW((Folders{scratch.path(), documents}));
}

} // namespace
} // namespace pellumire
