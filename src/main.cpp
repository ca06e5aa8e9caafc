/*
 * Reads the options, then prints the help or the version, or opens the window and runs the game
 * until the desktop's loop returns. Failures leave as exceptions and become exit codes here.
 */
#include "platform/desktop.h"
#include "platform/heap.h"
#include "platform/options.h"
#include "scene_table.h"

#include <iostream>
#include <random>

namespace {

using namespace pellumire;

void play(const Options& options) {
    // Declared before the app, which uses its platform, so it is destroyed after it.
    Desktop desktop{options.window,
                    options.documents ? std::filesystem::path{*options.documents} : defaultDocumentsFolder()};
    App app{desktop.platform(), desktop.screenSize(), std::random_device{}(), sceneTable()};
    app.engine.scenes().open(App::firstScene);
    desktop.run(app.engine);
}

} // namespace

int main(int argc, char** argv) {
    shareOneHeap();
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        if (options.help) {
            std::cout << usage;
        } else if (options.version) {
            // The version macro must be a string literal, as it is joined to its neighbours.
            std::cout << "Pellumire " PELLUMIRE_VERSION "\n";
        } else {
            play(options);
        }
        return 0;
    } catch (const BadOption& error) {
        std::cerr << "pellumire: " << error.what() << "\nTry 'pellumire --help'.\n";
        // 2 tells a mistake in the options from a failure while running, which gives 1.
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "pellumire: " << error.what() << '\n';
        return 1;
    }
}
