#pragma once

#include "engine/assets.h"
#include "engine/task.h"

#include <array>

namespace pellumire {

/// A recording, loaded for as long as a copy of this handle exists or it plays. An empty one plays nothing.
struct Sound {
    std::shared_ptr<const Asset> file;
};

enum class SoundEnd { playedOut, stopped };

/// The channels that sounds play on, one sound each.
class Audio {
public:
    using Completion = std::function<void(SoundEnd)>;

    Audio(SoundDevice& device, Assets& assets) : device_(device), assets_(assets) {}

    /// Loading is cheap: a short sound is decoded when it first plays, a long one as it plays.
    Sound load(const std::string& path) { return {assets_.load(path)}; }

    /// Replaces what the channel held, paused or not. To hear of the end, play through a `Scope`.
    void play(const Sound& sound, Channel channel, int times = 1);
    void stop(Channel channel);
    void pause(Channel channel) { setPaused(channel, true); }
    void resume(Channel channel) { setPaused(channel, false); }

    /// Holds a sound, playing or paused.
    bool isActive(Channel channel) const { return state(channel).active; }
    bool isPaused(Channel channel) const { return state(channel).paused; }
    /// The path of the channel's sound; empty when it is idle.
    std::string pathOn(Channel channel) const;
    /// How much of the channel's sound has been heard.
    Duration position(Channel channel) const { return device_.position(channel); }

    void setVolume(Channel channel, float volume) { device_.setVolume(channel, volume); }
    void setMasterVolume(float volume) { device_.setMasterVolume(volume); }
    /// Keeps the lowest channels out of `freeChannel`'s choice.
    void reserveChannels(int count) { reserved_ = count; }
    std::optional<Channel> freeChannel() const;

    /// The completion of the sound that is on the channel now. It arrives once, on a later step.
    std::shared_ptr<Task> awaitEnd(Channel channel, Completion completion);
    void step();

private:
    struct Waiter final : Task {
        Completion completion;
        SoundEnd how = SoundEnd::playedOut;
    };
    struct ChannelState {
        Sound sound;
        bool active = false;
        bool paused = false;
        std::shared_ptr<Waiter> waiter;
    };

    static std::size_t indexOf(Channel channel) { return static_cast<std::size_t>(channel) - 1; }
    ChannelState& state(Channel channel) { return channels_.at(indexOf(channel)); }
    const ChannelState& state(Channel channel) const { return channels_.at(indexOf(channel)); }
    void setPaused(Channel channel, bool paused);
    void finish(Channel channel, SoundEnd how);

    SoundDevice& device_;
    Assets& assets_;
    std::array<ChannelState, channelCount> channels_;
    std::vector<std::shared_ptr<Waiter>> finished_;
    int reserved_ = 0;
};

} // namespace pellumire
