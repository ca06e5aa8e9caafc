/*
 * Reads the command line strictly: the first argument that is unknown, lacks its value or holds a
 * malformed size ends the parse with an exception, so the caller gets complete options or none.
 */
#include "platform/options.h"

#include <charconv>

namespace pellumire {

Size parseSize(const std::string& text) {
    constexpr int shortestSide = 100;
    constexpr int longestSide = 16384;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // The digits must fill the whole side: 720x2 stops at the x and is refused. With no
        // digits, or a number too large for an int, pixels stays 0 and fails the lower bound.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < shortestSide || pixels > longestSide) {
            throw BadOption("'" + text + "' is not a size such as 1280x720, with sides of " +
                            std::to_string(shortestSide) + " to " + std::to_string(longestSide));
        }
        return static_cast<float>(pixels);
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == std::string::npos ? "" : text.substr(cross + 1))};
}

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& name = *argument;
        const auto value = [&] {
            // Moves the loop's own iterator onto the value, so that the loop does not take it for
            // an option next.
            if (++argument == arguments.end() || argument->empty()) throw BadOption(name + " needs a value");
            return *argument;
        };
        if (name == "--window") {
            options.window = parseSize(value());
        } else if (name == "--documents") {
            options.documents = value();
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--help") {
            options.help = true;
        } else {
            throw BadOption("there is no option " + name);
        }
    }
    return options;
}

} // namespace pellumire
