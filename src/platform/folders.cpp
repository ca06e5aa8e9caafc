#include "platform/folders.h"

#include "platform/owned.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace pellumire {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream{path, std::ios::binary}.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeThroughToDisk(const fs::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
    return error;
}

/// Makes a rename survive a power cut. Where the file system cannot, the old record is still whole.
void flushFolder(const fs::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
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

std::optional<std::string> Folders::readAsset(const std::string& path) {
    return readFile(data_ / path);
}

bool Folders::hasDocument(const std::string& name) {
    std::error_code unreadable;
    return fs::exists(fs::symlink_status(documents_ / name, unreadable));
}

std::optional<std::string> Folders::readDocument(const std::string& name) {
    return readFile(documents_ / name);
}

std::error_code Folders::writeDocument(const std::string& name, std::string_view bytes) {
    const fs::path draft = documents_ / (name + ".new");
    std::error_code error;
    fs::create_directories(documents_, error);
    if (!error) error = writeThroughToDisk(draft, bytes);
    if (!error) fs::rename(draft, documents_ / name, error);
    if (error) {
        std::error_code alreadyFailing;
        fs::remove(draft, alreadyFailing);
    } else {
        flushFolder(documents_);
    }
    return error;
}

std::optional<std::string> Folders::setDocumentAside(const std::string& name) {
    for (int number = 1;; ++number) {
        const std::string keptAs = name + ".damaged-" + std::to_string(number);
        if (hasDocument(keptAs)) continue;
        std::error_code error;
        fs::rename(documents_ / name, documents_ / keptAs, error);
        return error ? std::nullopt : std::optional{keptAs};
    }
}

} // namespace pellumire
