#pragma once

#include "engine/platform.h"

#include <filesystem>

namespace pellumire {

/// The data folder beside the program, or where it is installed. Throws when there is none.
std::filesystem::path findDataFolder();
/// `$XDG_DATA_HOME/pellumire`. Throws when the user has no home.
std::filesystem::path defaultDocumentsFolder();

class Folders final : public Files {
public:
    Folders(std::filesystem::path data, std::filesystem::path documents)
        : data_(std::move(data)), documents_(std::move(documents)) {}

    std::optional<std::string> readAsset(const std::string& path) override;
    Document readDocument(const std::string& name, std::size_t limit) override;
    std::error_code writeDocument(const std::string& name, std::string_view bytes) override;
    std::optional<std::string> setDocumentAside(const std::string& name) override;

private:
    std::filesystem::path data_;
    std::filesystem::path documents_;
};

} // namespace pellumire
