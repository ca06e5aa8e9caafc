// Saves pictures of any scene at any screen size, by having the tests' player act out the command line.

#include "platform/options.h"
#include "support/player.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

using namespace pellumire;

constexpr const char* help = R"(Usage: screenshot SCENE WxH [STEP...]

Steps, done in order; places are in content units:
  settings=JSON   start from the first-install record with these members changed
  wait=MS         tap=X,Y          drag=X,Y,X,Y
  text=LABEL      tap that text
  picture=NAME    tap that picture, such as backbutton.png
  back            press the back key
  FILE.png        save the screen

Example: screenshot bookA 1280x720 'settings={"booksLevel":3}' wait=500 keyboard.png
)";

// The update replaces whole top-level members: a nested object in the changes takes the place of
// the old one instead of merging with it. Malformed JSON throws and ends up in main's handler.
std::string storedRecord(const std::string& changes) {
    nlohmann::json record;
    writeSettings({}, record);
    record.update(nlohmann::json::parse(changes));
    return record.dump();
}

void act(Player& player, const std::string& step) {
    // Without an equals sign, find returns npos: the verb is then the whole step, and npos + 1
    // wraps to 0, so the value is too.
    const std::string verb = step.substr(0, step.find('='));
    const std::string value = step.substr(step.find('=') + 1);
    // Brackets turn 10,20 into a JSON array. A drag reads its second place from index 2, and too
    // few numbers make at() throw.
    const auto numbers = [&] { return nlohmann::json::parse("[" + value + "]").get<std::vector<float>>(); };
    const auto place = [&](std::size_t first) { return Vec{numbers().at(first), numbers().at(first + 1)}; };

    if (verb == "wait") return player.wait(std::chrono::milliseconds{std::stoi(value)});
    if (verb == "tap") return player.tap(place(0));
    if (verb == "drag") return player.drag(place(0), place(2));
    if (verb == "text") return player.tapText(value);
    if (verb == "picture") return player.tapPicture(value);
    if (verb == "back") return player.pressBack();
    // Tested after the verbs, because picture=backbutton.png ends in .png as well.
    if (step.ends_with(".png")) return player.screenshot(step);
    throw BadOption("there is no step " + step);
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 4) throw BadOption("a scene, a size and a step are needed");
        PlayerSetup setup{.scene = argv[1], .screen = parseSize(argv[2])};
        std::vector<std::string> steps;
        for (const std::string& step : std::vector<std::string>{argv + 3, argv + argc}) {
            // Settings are taken out wherever they stand, since the player needs them at its
            // start; the last one wins.
            if (step.starts_with("settings=")) {
                setup.storedFile = storedRecord(step.substr(step.find('=') + 1));
            } else {
                steps.push_back(step);
            }
        }
        Player player{setup};
        // Steps are checked only when reached, so pictures before a bad step are already saved.
        for (const std::string& step : steps) act(player, step);

        const auto warnings = player.takeWarnings();
        for (const std::string& warning : warnings) std::cerr << "screenshot: " << warning << '\n';
        // Warnings or failed gtest checks give 1 although all steps ran; exceptions give 2.
        return warnings.empty() && !testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "screenshot: " << error.what() << "\n\n" << help;
        return 2;
    }
}
