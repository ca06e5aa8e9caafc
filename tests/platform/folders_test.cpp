/*
 * These tests run Folders on real files in scratch folders and check three things: the bytes it
 * returns, what is left on disk, and the warnings the host received. Each trouble is made with the
 * file system itself, through links, pipes, rights and sparse files, so the results rest on how
 * the system answers. Taking the warnings also empties them, so a later check for none means that
 * nothing more was said. A Folders holds its documents folder for as long as it lives, which is
 * why the tests take care over when each one is made and destroyed.
 */
#include "platform/folders.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"
#include "support/without_overriding_rights.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace pellumire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A file that cannot be opened gives an empty string, the same as an empty file. Links are
// followed.
std::string contentsOf(const fs::path& path) {
    std::ifstream file{path};
    return {std::istreambuf_iterator{file}, {}};
}

TEST(Folders, NothingStandingUnderTheDraftsNameIsFollowedOrWaitedOn) {
    const ScratchFolder elsewhere;
    const fs::path outside = elsewhere.path() / "precious";
    struct Planted {
        std::string what;
        std::function<void(const fs::path&)> plant;
        /// What is left beside the record, and said of it.
        std::vector<std::string> kept;
    };
    // Simply opening the draft's name for writing would overwrite the file behind the first link,
    // create one at the end of the second, and wait at the pipe for a reader that never comes. The
    // folder cannot be replaced by a file, so it alone is kept, under another name.
    const std::vector<Planted> planted{
        {"a link to a file outside", [&](const fs::path& draft) { fs::create_symlink(outside, draft); }},
        {"a link to nowhere", [&](const fs::path& draft) { fs::create_symlink(elsewhere.path() / "none", draft); }},
        {"a pipe", [](const fs::path& draft) { ASSERT_EQ(mkfifo(draft.c_str(), 0666), 0); }},
        {"the draft of a run that was killed", [](const fs::path& draft) { std::ofstream{draft} << "{\"half"; }},
        {"a folder",
         [](const fs::path& draft) { fs::create_directories(draft / "inside"); },
         {"settings.json.new.damaged-1"}},
    };
    for (const auto& [what, plant, kept] : planted) {
        SCOPED_TRACE(what);
        const ScratchFolder documents;
        RecordingHost host;
        Folders folders{host, documents.path(), documents.path()};
        // Written afresh for each case, so damage done in one cannot hide or show in the next.
        std::ofstream{outside} << "not to be written";
        // The result is an error code, so false means that the document was written.
        ASSERT_FALSE(folders.writeDocument("settings.json", "old"));
        // The obstacle is put in place after a good save, so the second save has both an old
        // record to replace and a draft name that is taken.
        plant(documents.path() / "settings.json.new");
        EXPECT_FALSE(folders.writeDocument("settings.json", "new"));
        // symlink_status looks at the name itself. If the planted link had been moved into the
        // record's place, is_regular_file on the path alone could follow it and pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents.path() / "settings.json")));
        EXPECT_EQ(folders.readDocument("settings.json", 100).bytes, "new");
        EXPECT_EQ(contentsOf(outside), "not to be written");
        // The record and whatever was kept are all that may remain: two entries for the folder,
        // one for each other case. A draft left behind would add one.
        EXPECT_EQ(std::distance(fs::directory_iterator{documents.path()}, {}), 1 + std::ssize(kept));
        for (const std::string& name : kept) {
            EXPECT_TRUE(fs::exists(documents.path() / name));
            EXPECT_THAT(host.takeWarnings(), ElementsAre(HasSubstr("kept as " + name)));
        }
        EXPECT_THAT(host.takeWarnings(), IsEmpty());
    }
}

TEST(Folders, AnAssetThatCannotBeReadIsNamedOnceAndGivesNothing) {
    struct Case {
        std::string what;
        std::function<void(const fs::path&)> make;
        // An empty file gives an empty string, while a file that cannot be had gives nothing; the
        // two must stay distinct.
        std::optional<std::string> bytes;
        /// Nothing when whoever asked is to name it.
        std::optional<std::string> warning;
    };
    const std::vector<Case> cases{
        {"a sound", [](const fs::path& file) { std::ofstream{file} << "RIFF"; }, "RIFF"},
        {"an empty file", [](const fs::path& file) { std::ofstream{file}; }, ""},
        {"no file", [](const fs::path&) {}, std::nullopt},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, std::nullopt},
        {"a file that its owner may not read",
         [](const fs::path& file) {
             // The file is filled before its rights are taken away, since it could not be opened
             // for writing afterwards.
             std::ofstream{file} << "RIFF";
             fs::permissions(file, fs::perms::none);
         },
         std::nullopt, "cannot be read (Permission denied)"},
        {"a sparse file of 30 GB",
         [](const fs::path& file) {
             std::ofstream{file};
             // Growing the file writes no data, so it needs hardly any disk where sparse files are
             // supported. The suffix matters: 30 shifted by 30 places is 32,212,254,720, too large
             // for a 32-bit int.
             fs::resize_file(file, 30ULL << 30);
         },
         std::nullopt, "is far larger than any picture or sound, and is left out"},
    };
    // A user who may override file rights could read the file with no permissions, and that case
    // would fail.
    const WithoutOverridingRights asAnyUser;
    for (const auto& [what, make, bytes, warning] : cases) {
        SCOPED_TRACE(what);
        const ScratchFolder data;
        fs::create_directories(data.path() / "assets/audio");
        make(data.path() / "assets/audio/loop.mp3");
        RecordingHost host;
        Folders folders{host, data.path(), data.path() / "documents"};
        // Asking twice shows that the bytes are the same each time and that the warning comes only
        // once.
        for (int time = 0; time < 2; ++time) EXPECT_EQ(folders.readAsset("assets/audio/loop.mp3"), bytes);
        if (warning) {
            EXPECT_THAT(host.takeWarnings(), ElementsAre("assets/audio/loop.mp3 " + *warning));
        } else {
            EXPECT_THAT(host.takeWarnings(), IsEmpty());
        }
    }
}

TEST(Folders, ADocumentsFolderTakesOneCopyOfTheAppAtATime) {
    const ScratchFolder scratch;
    const fs::path documents = scratch.path() / "a child";
    RecordingHost host;
    // Held by pointer so that it can be destroyed halfway through, which gives the folder up.
    auto first = std::make_unique<Folders>(host, scratch.path(), documents);
    EXPECT_TRUE(fs::is_directory(documents));
    try {
        Folders second{host, scratch.path(), documents};
        ADD_FAILURE() << "a second copy was let in";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("in use by another copy"));
    }
    // Another folder is free to use, even though it contains the one in use.
    const Folders another{host, scratch.path(), scratch.path()};
    first.reset();
    // The extra brackets keep the commas inside the braces from splitting the macro's argument.
    EXPECT_NO_THROW((Folders{host, scratch.path(), documents}));
    EXPECT_THAT(host.takeWarnings(), IsEmpty());
}

TEST(Folders, AFolderThatCannotBeLockedIsNamedAndPlayedOnUnlocked) {
    const ScratchFolder scratch;
    const fs::path documents = scratch.path() / "a child";
    fs::create_directory(documents);
    // Its owner may write in it, but not open it, and so not lock it.
    fs::permissions(documents, fs::perms::owner_write | fs::perms::owner_exec);
    RecordingHost host;
    // Declared after the scratch folder, so it ends before that folder is removed.
    const WithoutOverridingRights asAnyUser;
    Folders folders{host, scratch.path(), documents};
    EXPECT_THAT(host.takeWarnings(),
                ElementsAre(documents.string() + " cannot be locked (Permission denied); a second copy of Pellumire "
                                                 "started on it would save over this one's progress"));
    EXPECT_FALSE(folders.writeDocument("settings.json", "saved"));
    EXPECT_EQ(folders.readDocument("settings.json", 100).bytes, "saved");
}

TEST(Folders, APathThatCannotHoldTheDocumentsFolderIsNamedWithItsRemedy) {
    const ScratchFolder scratch;
    std::ofstream{scratch.path() / "a file"} << "x";
    RecordingHost host;
    // The first path is itself a file and the second lies beneath one; the system gives the same
    // reason for both.
    for (const fs::path& documents : {scratch.path() / "a file", scratch.path() / "a file/pellumire"}) {
        try {
            Folders folders{host, scratch.path(), documents};
            ADD_FAILURE() << documents << " was taken for a folder";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), "progress cannot be kept in " + documents.string() +
                                        " (Not a directory); name another folder with --documents");
        }
    }
}

} // namespace
} // namespace pellumire
