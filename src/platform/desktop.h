#pragma once

#include "platform/folders.h"
#include "platform/mixer.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace pellumire {

class Engine;

/// The desktop standing in for a tablet: a window, the speakers, two folders and the loop that drives an engine.
class Desktop final : private Host {
public:
    /// Throws when there is no data folder or no display.
    Desktop(std::optional<Size> windowSize, const std::filesystem::path& documents);

    Platform platform() { return {*this, folders_, font_, mixer_}; }
    Size screenSize() const { return window_.pixelSize(); }

    /// Returns when the app asks to end, the window is closed, or SIGINT or SIGTERM arrives.
    void run(Engine& engine);
    /// Draws the world, unless it looks just as it did the last time.
    void show(const Engine& engine);
    /// There once the first frame has been shown.
    Renderer& renderer() { return *renderer_; }

private:
    void log(std::string_view line) override;
    void warn(std::string_view line) override;
    void enterImmersiveMode() override { window_.fillScreen(); }
    void openUrl(const std::string& address) override;
    void requestExit() override { running_ = false; }

    void handle(const SDL_Event& event, Engine& engine);

    Folders folders_;
    Font font_{folders_};
    Window window_;
    Mixer mixer_{*this, Mixer::Output::speakers};
    /// Made for the first frame, whose pictures are decoded meanwhile: the graphics driver takes a while to start.
    std::optional<Renderer> renderer_;
    /// Goes before the renderer, whose textures it holds.
    PictureCache pictures_{*this, folders_};
    /// Nothing when the window's contents have been lost.
    std::optional<Frame> onScreen_;
    /// The scene of the frame on the screen.
    std::string shownScene_;
    bool running_ = false;
};

} // namespace pellumire
