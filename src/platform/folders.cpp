#include "platform/folders.h"

#include "platform/owned.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>

namespace pellumire {
namespace {

namespace fs = std::filesystem;

// The largest file that the app ships is a music loop of 2.9 MB, and the largest picture is smaller. A file many
// times that size is no asset of this app, and reading it whole could take all the memory.
constexpr std::size_t largestAsset = std::size_t{64} << 20;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Reads an open file whole into `document`, or says why not.
void readInto(int file, std::size_t limit, Document& document) {
    const auto tooLarge = std::make_error_code(std::errc::file_too_large);
    struct stat about {};
    if (fstat(file, &about) != 0) {
        document.error = lastError();
    } else if (S_ISDIR(about.st_mode)) {
        document.error = std::make_error_code(std::errc::is_a_directory);
    } else if (static_cast<std::uintmax_t>(about.st_size) > limit) {
        // A sparse file can claim any size while it takes up no disk. It is not read at all.
        document.error = tooLarge;
    } else {
        document.bytes.reserve(static_cast<std::size_t>(about.st_size));
    }
    std::array<char, std::size_t{64} * 1024> chunk{};
    while (!document.error) {
        const auto got = read(file, chunk.data(), chunk.size());
        if (got == 0) break;
        if (got > 0) {
            document.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            if (document.bytes.size() > limit) document.error = tooLarge;
        } else if (errno != EINTR) {
            document.error = lastError();
        }
    }
}

Document readAtMost(const fs::path& path, std::size_t limit) {
    // Without waiting, so that a pipe under the name cannot hold up the start.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return {.error = lastError()};
    Document document;
    try {
        readInto(file, limit, document);
    } catch (const std::bad_alloc&) {
        close(file);
        throw;
    }
    close(file);
    if (document.error) document.bytes.clear();
    return document;
}

/// Writes a new file and flushes it to the disk. What stood under its name, be it the draft of a run that was
/// killed or something planted there, is removed first, and so never written through or waited on.
std::error_code writeDraft(const fs::path& path, std::string_view bytes) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return lastError();
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (file < 0) return lastError();
    std::error_code error;
    while (!bytes.empty() && !error) {
        if (const auto written = write(file, bytes.data(), bytes.size()); written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && fsync(file) != 0) error = lastError();
    if (close(file) != 0 && !error) error = lastError();
    if (error) unlink(path.c_str());
    return error;
}

/// Makes a rename survive a power cut. Where the file system cannot, the old record is still whole.
void flushFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// Keeps other copies of the app off the folder. The kernel lets go of the lock when the program ends, however it
/// ends; programs started from here, such as a browser, do not inherit it.
int claim(const fs::path& folder, Host& host) {
    std::error_code error;
    fs::create_directories(folder, error);
    // A full or failing disk may be mended while the child plays, and the saves say so meanwhile. A path that cannot
    // hold a folder never will.
    const bool mayHeal = error.value() == ENOSPC || error.value() == EDQUOT || error.value() == EIO;
    if (error && !mayHeal) {
        throw std::runtime_error("progress cannot be kept in " + folder.string() + " (" + error.message() +
                                 "); name another folder with --documents");
    }
    if (error) return -1;
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0 && flock(handle, LOCK_EX | LOCK_NB) == 0) return handle;
    const std::error_code reason = lastError();
    if (handle >= 0) close(handle);
    if (reason == std::errc::resource_unavailable_try_again) {
        throw std::runtime_error(folder.string() + " is in use by another copy of Pellumire");
    }
    host.warn(folder.string() + " cannot be locked (" + reason.message() +
              "); a second copy of Pellumire started on it would save over this one's progress");
    return -1;
}

bool isTaken(const fs::path& path) {
    std::error_code unreadable;
    return fs::exists(fs::symlink_status(path, unreadable));
}

} // namespace

fs::path findDataFolder() {
    const Owned<char, SDL_free> base{SDL_GetBasePath()};
    const fs::path programFolder = base ? base.get() : ".";
    for (const char* place : {"data", "../share/pellumire"}) {
        std::error_code unreadable;
        if (fs::is_directory(programFolder / place / "assets", unreadable)) return programFolder / place;
    }
    throw std::runtime_error("the data folder is missing; it belongs at " + (programFolder / "data").string());
}

fs::path defaultDocumentsFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return fs::path{value != nullptr ? value : ""};
    };
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "pellumire";
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local/share/pellumire";
    throw std::runtime_error("there is no home folder to keep progress in; name one with --documents");
}

Folders::Folders(Host& host, fs::path data, fs::path documents)
    : host_(host), data_(std::move(data)), documents_(std::move(documents)), claim_(claim(documents_, host)) {}

Folders::~Folders() {
    if (claim_ >= 0) close(claim_);
}

std::optional<std::string> Folders::readAsset(const std::string& path) {
    auto [bytes, error] = readAtMost(data_ / path, largestAsset);
    if (!error) return std::move(bytes);
    // One that is not there is named by whoever asked for it.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::is_a_directory) return std::nullopt;
    const std::string why = error == std::errc::file_too_large
                                ? "is far larger than any picture or sound, and is left out"
                                : "cannot be read (" + error.message() + ")";
    const std::scoped_lock lock{namedLock_};
    if (named_.insert(path).second) host_.warn(path + " " + why);
    return std::nullopt;
}

bool Folders::hasAsset(const std::string& path) {
    std::error_code error;
    return fs::file_size(data_ / path, error) > 0 && !error;
}

Document Folders::readDocument(const std::string& name, std::size_t limit) {
    return readAtMost(documents_ / name, limit);
}

std::error_code Folders::writeDocument(const std::string& name, std::string_view bytes) {
    const std::string draftName = name + ".new";
    const fs::path draft = documents_ / draftName;
    std::error_code error;
    fs::create_directories(documents_, error);
    if (!error) error = writeDraft(draft, bytes);
    // The draft's name is this app's own, so a folder under it is nobody's work; it is kept as damage is kept.
    if (error == std::errc::is_a_directory) {
        if (const auto keptAs = setDocumentAside(draftName)) {
            host_.warn(draftName + " is a folder; it is kept as " + *keptAs);
            error = writeDraft(draft, bytes);
        }
    }
    if (error) return error;
    fs::rename(draft, documents_ / name, error);
    if (error) {
        unlink(draft.c_str());
    } else {
        flushFolder(documents_);
    }
    return error;
}

std::optional<std::string> Folders::setDocumentAside(const std::string& name) {
    for (int number = 1;; ++number) {
        const std::string keptAs = name + ".damaged-" + std::to_string(number);
        if (isTaken(documents_ / keptAs)) continue;
        std::error_code error;
        fs::rename(documents_ / name, documents_ / keptAs, error);
        return error ? std::nullopt : std::optional{keptAs};
    }
}

} // namespace pellumire
