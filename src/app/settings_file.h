#pragma once

#include "app/settings.h"
#include "engine/store.h"

namespace pellumire {

/// Reads a stored record. An entry that is missing, of the wrong type or out of range gets its first-install
/// value, and its path is added to `mended`; a missing flag stays absent.
Settings readSettings(const nlohmann::json& record, std::vector<std::string>& mended);
/// Writes over a record, leaving in place the members that this app does not know.
void writeSettings(const Settings& settings, nlohmann::json& record);

/// "settings.json" in the documents folder.
class SettingsFile {
public:
    SettingsFile(Files& files, Host& host);
    ~SettingsFile();

    /// Without a stored record, saves and gives the first-install one.
    Settings load();
    void save(const Settings& settings);

private:
    Host& host_;
    Store store_;
    std::unique_ptr<nlohmann::json> record_;
};

} // namespace pellumire
