/*
 * Makes a uniquely named folder under the system's temporary one and removes it when the object
 * goes, so that tests can write files without meeting each other's.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace pellumire {

/// An empty folder that is deleted with all in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "pellumire-XXXXXX";
        // mkdtemp writes the name it chose over the six X characters in place.
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
        path_ = name;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code is used because a destructor must not throw.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace pellumire
