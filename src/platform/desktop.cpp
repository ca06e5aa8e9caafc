#include "platform/desktop.h"

#include "engine/engine.h"
#include "engine/step_pacer.h"
#include "platform/heap.h"
#include "platform/input.h"

#include <iostream>
#include <thread>

namespace pellumire {

Desktop::Desktop(std::optional<Size> windowSize, const std::filesystem::path& documents)
    : folders_(*this, findDataFolder(), documents), window_({.size = windowSize}) {}

void Desktop::run(Engine& engine) {
    using Clock = std::chrono::steady_clock;
    constexpr auto suspendedNap = 100ms;

    running_ = true;
    engine.systemEvent(SystemEvent::start);
    show(engine);
    StepPacer pacer;
    for (auto last = Clock::now(); running_;) {
        // Vsync paces only the frames that are drawn, and not on every display.
        std::this_thread::sleep_until(last + (engine.suspended() ? suspendedNap : pacer.untilNextStep()));
        const auto now = Clock::now();
        const int steps = engine.suspended() ? 0 : pacer.stepsAfter(now - last);
        last = now;

        for (SDL_Event event; running_ && SDL_PollEvent(&event) != 0;) handle(event, engine);
        for (int i = 0; i < steps && running_; ++i) engine.step();
        if (!engine.suspended()) show(engine);
    }
    engine.systemEvent(SystemEvent::exit);
}

void Desktop::handle(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) requestExit();
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        onScreen_.reset();
        if (renderer_) renderer_->forget();
    }
    if (event.type == SDL_WINDOWEVENT) {
        onScreen_.reset();
        if (const Size size = screenSize(); size.width > 0 && size.height > 0) engine.resizeScreen(size);
    }
    forwardEvent(event, window_.size(), engine);
}

void Desktop::show(const Engine& engine) {
    if (Frame frame = engine.compose(); frame != onScreen_) {
        if (!renderer_) {
            pictures_.prepare(frame, engine.content());
            renderer_.emplace(window_.handle(), font_, pictures_);
        }
        renderer_->draw(frame, engine.content());
        renderer_->present();
        onScreen_ = std::move(frame);
        // Opening a scene let the one before it go and decoded the new one's pictures in bands. Once its first
        // frame is shown, what they freed goes back to the system, as it does again whenever decoding rests.
        if (engine.scenes().current() != shownScene_) {
            shownScene_ = engine.scenes().current();
            giveBackFreeMemory();
        }
    }
    pictures_.workAhead();
}

void Desktop::log(std::string_view line) {
    std::cout << line << std::endl;
}

void Desktop::warn(std::string_view line) {
    // In one piece, so that lines from two threads do not run into each other.
    std::cerr << "pellumire: " + std::string{line} + '\n';
}

void Desktop::openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) warn(address + " cannot be opened: " + SDL_GetError());
}

} // namespace pellumire
