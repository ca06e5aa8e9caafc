#pragma once

#include "platform/folders.h"
#include "platform/mixer.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace pellumire {

/// The player's platform: the real files, font and mixer, with a record of all that the app tells the outside.
class Player::Machine final : public Host, public SoundDevice {
public:
    Machine(const std::filesystem::path& data, const Duration& clock)
        : folders(*this, data, documents.path()), clock_(clock) {}

    Platform platform() { return {*this, folders, font, *this}; }

    /// The window is opened only when something is to be drawn.
    Renderer& renderer(Size screen) {
        if (!window_) window_.emplace(WindowDef{.size = screen, .offscreen = true});
        if (!pictures_) pictures_.emplace(*this, folders);
        if (!renderer_) renderer_.emplace(window_->handle(), font, *pictures_);
        return *renderer_;
    }

    void log(std::string_view line) override { console.emplace_back(line); }
    void warn(std::string_view line) override {
        const std::scoped_lock lock{warningsLock};
        warnings.emplace_back(line);
    }
    void enterImmersiveMode() override {}
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }
    void requestExit() override { exitRequested = true; }

    void play(Channel channel, const std::shared_ptr<const Asset>& recording, int times) override {
        heard.push_back({clock_, channel, recording->path});
        mixer->play(channel, recording, times);
    }
    void stop(Channel channel) override { mixer->stop(channel); }
    void setPaused(Channel channel, bool paused) override { mixer->setPaused(channel, paused); }
    void setVolume(Channel channel, float volume) override { mixer->setVolume(channel, volume); }
    void setMasterVolume(float volume) override { mixer->setMasterVolume(volume); }
    bool isOver(Channel channel) override { return mixer->isOver(channel); }
    Duration position(Channel channel) override { return mixer->position(channel); }
    void step() override { mixer->step(); }
    void setSuspended(bool suspended) override { mixer->setSuspended(suspended); }

    std::vector<std::string> console;
    std::mutex warningsLock;
    std::vector<std::string> warnings;
    std::vector<std::string> openedUrls;
    std::vector<Hearing> heard;
    bool exitRequested = false;

    ScratchFolder documents;
    Folders folders;
    Font font{folders};
    /// A new one for each start of the app.
    std::optional<Mixer> mixer;

private:
    const Duration& clock_;
    std::optional<Window> window_;
    std::optional<Renderer> renderer_;
    /// Goes before the renderer, whose textures it holds.
    std::optional<PictureCache> pictures_;
};

} // namespace pellumire
