// Feeds arbitrary bytes to the settings loader. Whatever they are, they must not be lost, and what is saved
// afterwards must load again unchanged and without a complaint.

#include "app/settings_file.h"

#include <cstdlib>
#include <map>

namespace {

using namespace pellumire;

// Keeps the documents in memory and plays both the file system and the host, so a run touches no
// disk and its warnings can be counted.
struct Surroundings final : Files, Host {
    std::map<std::string, std::string> documents;
    int warnings = 0;

    std::optional<std::string> readAsset(const std::string&) override { return std::nullopt; }
    bool hasAsset(const std::string&) override { return false; }
    Document readDocument(const std::string& name, std::size_t limit) override {
        const std::string& bytes = documents.at(name);
        // A document over the limit comes back as an error without bytes, which lets large inputs
        // reach the loader's error path.
        if (bytes.size() > limit) return {.error = std::make_error_code(std::errc::file_too_large)};
        return {.bytes = bytes};
    }
    std::error_code writeDocument(const std::string& name, std::string_view bytes) override {
        documents[name] = bytes;
        return {};
    }
    std::optional<std::string> setDocumentAside(const std::string& name) override {
        // Moves the document, so the old name no longer exists and "kept" holds its bytes.
        documents["kept"] = documents.extract(name).mapped();
        return "kept";
    }

    void log(std::string_view) override {}
    void warn(std::string_view) override { ++warnings; }
    void enterImmersiveMode() override {}
    void openUrl(const std::string&) override {}
    void requestExit() override {}
};

// Aborts in every build, unlike assert, so that the fuzzer records the input as a crash.
void require(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string bytes{data, size};
    Surroundings around;
    around.documents["settings.json"] = bytes;

    SettingsFile file{around, around};
    const Settings settings = file.load();
    require(around.warnings <= 1);
    // The input must survive loading byte for byte, either set aside or still in its place.
    require(around.documents.at(around.documents.contains("kept") ? "kept" : "settings.json") == bytes);

    file.save(settings);
    around.warnings = 0;
    // Loads through a new SettingsFile, so the values come from the saved text and not from
    // anything the first one remembered.
    require(SettingsFile{around, around}.load() == settings && around.warnings == 0);
    return 0;
}
