/*
 * Holds what the command line can ask for, the error that refuses it, and the help text, which
 * repeats the names that parseOptions compares and so must change along with them.
 */
#pragma once

#include "engine/geometry.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pellumire {

struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    // Empty when the option was not given, as is documents; given twice, the later value wins.
    std::optional<Size> window;
    std::optional<std::string> documents;
    bool version = false;
    bool help = false;
};

inline constexpr const char* usage = R"(Usage: pellumire [options]

An alphabet and early-reading app for children of three to six.

  --window WxH     play in a resizable window, such as 1280x720, not on the full screen
  --documents DIR  keep progress and settings in DIR, not in $XDG_DATA_HOME/pellumire
  --version        print the version
  --help           print this
)";

/// Reads the arguments that follow the program's name. Both throw `BadOption`, saying what is wrong.
Options parseOptions(const std::vector<std::string>& arguments);
Size parseSize(const std::string& text);

} // namespace pellumire
