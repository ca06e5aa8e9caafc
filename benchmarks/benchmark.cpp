// The app on its real platform, timed. The benchmarks run in order on one app, as a child's afternoon would.
// They report on standard error, since the app's console has standard output.

#include "platform/desktop.h"
#include "platform/heap.h"
#include "platform/options.h"
#include "scene_table.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <iostream>
#include <thread>

namespace {

using namespace pellumire;
using benchmark::State;
using Seconds = std::chrono::duration<double>;

double secondsSinceEpoch() {
    return Seconds{std::chrono::system_clock::now().time_since_epoch()}.count();
}

double secondsTaken(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds{std::chrono::steady_clock::now() - start}.count();
}

/// "VmRSS:" is the resident memory now, "VmHWM:" the most that there has been.
double megabytes(const std::string& field) {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// A scene, and how to get it going.
struct Visit {
    std::string scene;
    std::function<void(Settings&)> prepare;
    std::string button;
};

class Afternoon {
public:
    Afternoon(Size screen, const std::string& documents, double launched) : desktop_(screen, documents) {
        engine().scenes().open(App::firstScene);
        desktop_.show(engine());
        firstFrame = secondsSinceEpoch() - launched;

        Scope watch{engine()};
        watch.onFrame([&] {
            if (engine().scenes().current() == "charmenu") engine().host().requestExit();
        });
        desktop_.run(engine());
        mainMenu = secondsSinceEpoch() - launched;
        mainMenuMegabytes = megabytes("VmRSS:");
    }

    double firstFrame = 0;
    double mainMenu = 0;
    double mainMenuMegabytes = 0;

    /// Gives the time up to the scene's first frame.
    double open(const Visit& visit) {
        if (visit.prepare) visit.prepare(app_.mydataG.settings);
        const double time = secondsTaken([&] {
            engine().scenes().open(visit.scene);
            show();
        });
        if (!visit.button.empty()) tapText(visit.button);
        return time;
    }

    void step() { engine().step(); }
    void show() { desktop_.show(engine()); }
    void save() { app_.save(); }

    void tap(Vec at) {
        engine().touch(0, TouchPhase::began, at);
        engine().touch(0, TouchPhase::ended, at);
    }

    /// Runs the real loop, and gives the share of one core that it took.
    double run(Duration time) {
        const std::jthread alarm{[time] {
            std::this_thread::sleep_for(time);
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        }};
        const std::clock_t before = std::clock();
        desktop_.run(engine());
        return static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC / toSeconds(time);
    }

    Engine& engine() { return app_.engine; }
    Renderer& renderer() { return desktop_.renderer(); }
    double screenArea() const { return desktop_.screenSize().width * desktop_.screenSize().height; }

private:
    void tapText(const std::string& label) {
        for (const auto& item : engine().compose().items) {
            const auto* text = std::get_if<DrawnText>(&item);
            if (text != nullptr && text->layout->text == label) tap(text->transform(text->layout->lines[0].start));
        }
    }

    Desktop desktop_;
    App app_{desktop_.platform(), desktop_.screenSize(), 1, sceneTable()};
};

Visit balloonLevel(const std::string& scene, double level) {
    return {scene, [=](Settings& settings) { settings.popcurrentLevel = level; }, "Start"};
}

Visit bookLevel(const std::string& scene, int level) {
    return {scene, [=](Settings& settings) { settings.booksLevel = level; }};
}

/// Every scene that a child can be in, after the loading screens.
std::vector<Visit> everyScene() {
    const std::vector<Visit> prepared{balloonLevel("balloonpop", 4),     balloonLevel("balloonpop2", 3),
                                      balloonLevel("balloonpop3", 6),    bookLevel("bookalphabet", 1),
                                      bookLevel("lettermatch", 2),       bookLevel("lettermatchhard", 3),
                                      bookLevel("bookalphabetlevel4", 4)};
    std::vector<Visit> visits;
    for (const auto& [name, factory] : sceneTable()) {
        if (name.starts_with("main") || name == "parentalgate" || name == "trophywinner") continue;
        const auto special = std::ranges::find(prepared, name, &Visit::scene);
        visits.push_back(special != prepared.end()
                             ? *special
                             : Visit{name, {}, name.starts_with("Skyletters.level") ? "Start" : ""});
    }
    return visits;
}

/// Runs once. `measure` gives the time to report, and may add counters.
void add(const std::string& name, const std::function<double(State&)>& measure) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [measure](State& state) {
                                     for ([[maybe_unused]] const auto once : state)
                                         state.SetIterationTime(measure(state));
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

/// The time is the opening's; the counters are the means of the next seconds of play.
double playScene(Afternoon& app, const Visit& visit, State& state) {
    constexpr int warmUpSteps = 300;
    constexpr int frames = 60;
    const double opening = app.open(visit);
    const auto stays = [&] { return app.engine().scenes().current() == visit.scene; };
    for (int i = 0; i < warmUpSteps && stays(); ++i) app.step();
    app.show();

    double stepping = 0;
    double drawing = 0;
    for (int i = 0; i < frames && stays(); ++i) {
        stepping += secondsTaken([&] { app.step(); });
        drawing += secondsTaken([&] { app.show(); });
    }
    state.counters["step_ms"] = 1000 * stepping / frames;
    state.counters["frame_ms"] = 1000 * drawing / frames;
    state.counters["MB"] = megabytes("VmRSS:");
    return opening;
}

double visitEveryScene(Afternoon& app, State& state) {
    double slowest = 0;
    for (const Visit& visit : everyScene()) {
        const double opening = app.open(visit);
        if (opening > slowest) state.SetLabel(visit.scene);
        slowest = std::max(slowest, opening);
        app.run(300ms);
    }
    state.counters["MB"] = megabytes("VmRSS:");
    state.counters["peak_MB"] = megabytes("VmHWM:");
    return slowest;
}

/// The slowest of a book's page turns, from the finger to the frame, less one save.
double turnPages(Afternoon& app, State& state) {
    app.open(bookLevel("bookE", 4));
    const Vec forward{app.engine().content().centre().x + 270, 590};
    double slowest = 0;
    for (int page = 2; page <= vowelBookPages; ++page) {
        app.run(300ms);
        slowest = std::max(slowest, secondsTaken([&] {
                               app.tap(forward);
                               app.step();
                               app.show();
                           }));
    }
    const double saving = secondsTaken([&] { app.save(); });
    state.counters["save_ms"] = 1000 * saving;
    return slowest - saving;
}

double rest(Afternoon& app, State& state) {
    constexpr auto time = 5s;
    app.run(1s);
    state.counters["percent_of_a_core"] = 100 * app.run(time);
    return toSeconds(time);
}

/// A scene in motion: the share of a core that it takes, and how often over its frames fill the screen, as they
/// are drawn and as they would be if each were drawn whole.
double animate(Afternoon& app, const Visit& visit, State& state) {
    constexpr auto time = 5s;
    app.open(visit);
    app.run(1s);
    const Renderer::Fill before = app.renderer().fill();
    state.counters["percent_of_a_core"] = 100 * app.run(time);
    const Renderer::Fill after = app.renderer().fill();
    const double frames = static_cast<double>(std::max<std::int64_t>(after.frames - before.frames, 1));
    state.counters["frames_per_second"] = frames / toSeconds(time);
    state.counters["overdraw"] = (after.pixels - before.pixels) / frames / app.screenArea();
    state.counters["overdraw_drawn_whole"] = (after.whole - before.whole) / frames / app.screenArea();
    if (app.engine().scenes().current() != visit.scene) state.SetLabel("left for " + app.engine().scenes().current());
    return toSeconds(time);
}

/// The stage show, the sing-alongs and a level of each game that moves all the time.
std::vector<Visit> animatedScenes() {
    return {{"charmenu"},
            {"alphabetsongasian"},
            {"alphabetsongbeatbox"},
            {"alphabetsongworld"},
            {"alphabetsongpiano"},
            {"Skyletters.level1", {}, "Start"},
            balloonLevel("balloonpop", 4)};
}

} // namespace

int main(int argc, char** argv) {
    // As the app does, so that its memory is measured as it is.
    shareOneHeap();
    if (argc < 4) {
        std::cerr << "Start this through benchmarks/run.sh.\n";
        return 2;
    }
    Afternoon app{parseSize(argv[2]), argv[1], std::stod(argv[3])};
    // What follows is for the benchmark library, such as --benchmark_filter=in_motion.
    argv[3] = argv[0];
    int options = argc - 3;
    benchmark::Initialize(&options, argv + 3);

    add("first_frame", [&](State&) { return app.firstFrame; });
    add("main_menu", [&](State& state) {
        state.counters["MB"] = app.mainMenuMegabytes;
        return app.mainMenu;
    });
    for (const Visit& visit : everyScene()) {
        add("open/" + visit.scene, [&app, visit](State& state) { return playScene(app, visit, state); });
    }
    for (const std::string round : {"second", "third"}) {
        add("slowest_opening_of_" + round + "_round", [&](State& state) { return visitEveryScene(app, state); });
    }
    add("page_turn", [&](State& state) { return turnPages(app, state); });
    add("still_screen", [&](State& state) {
        app.open({"alphabetmenu"});
        return rest(app, state);
    });
    for (const Visit& visit : animatedScenes()) {
        add("in_motion/" + visit.scene, [&app, visit](State& state) { return animate(app, visit, state); });
    }
    add("minimised", [&](State& state) {
        app.open({"charmenu"});
        app.engine().systemEvent(SystemEvent::suspend);
        return rest(app, state);
    });

    benchmark::ConsoleReporter reporter{benchmark::ConsoleReporter::OO_None};
    reporter.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
