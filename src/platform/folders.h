#pragma once

#include "engine/platform.h"

#include <filesystem>
#include <mutex>
#include <set>

namespace pellumire {

/// The data folder beside the program, or where it is installed. Throws when there is none.
std::filesystem::path findDataFolder();
/// `$XDG_DATA_HOME/pellumire`. Throws when the user has no home.
std::filesystem::path defaultDocumentsFolder();

/// The documents folder is this object's alone while it lives: two copies of the app on one folder would each save
/// over what the other had saved.
class Folders final : public Files {
public:
    /// Makes the documents folder if need be. Throws when another copy of the app is using it, or when there can be no
    /// folder at that path. A folder that cannot be locked is named, and used all the same.
    Folders(Host& host, std::filesystem::path data, std::filesystem::path documents);
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;
    ~Folders() override;

    std::optional<std::string> readAsset(const std::string& path) override;
    bool hasAsset(const std::string& path) override;
    Document readDocument(const std::string& name, std::size_t limit) override;
    std::error_code writeDocument(const std::string& name, std::string_view bytes) override;
    std::optional<std::string> setDocumentAside(const std::string& name) override;

private:
    Host& host_;
    std::filesystem::path data_;
    std::filesystem::path documents_;
    /// The open documents folder, locked; none where the folder or its file system cannot be locked.
    int claim_ = -1;
    std::mutex namedLock_;
    /// The assets that could not be read, each named once.
    std::set<std::string> named_;
};

} // namespace pellumire
