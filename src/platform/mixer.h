#pragma once

#include "engine/platform.h"

#include <map>
#include <set>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace pellumire {

class SoundBuffer;
class Voice;

/// Sound through OpenAL. Without speakers it mixes into a loopback device that each step of the world pulls, so
/// sounds last just as long and end on the same step every time.
class Mixer final : public SoundDevice {
public:
    enum class Output { speakers, loopback };
    static constexpr int loopbackRate = 22050;

    Mixer(Host& host, Output output);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    void play(Channel channel, const std::shared_ptr<const Asset>& recording, int times) override;
    void stop(Channel channel) override;
    void setPaused(Channel channel, bool paused) override;
    void setVolume(Channel channel, float volume) override;
    void setMasterVolume(float volume) override;
    bool isOver(Channel channel) override;
    Duration position(Channel channel) override;
    void step() override;
    void setSuspended(bool suspended) override;

    /// What the loopback device mixed in the last step, in mono.
    const std::vector<short>& lastMix() const { return mix_; }

private:
    struct Decoded {
        std::weak_ptr<const Asset> recording;
        std::shared_ptr<const SoundBuffer> buffer;
    };

    bool open(Output output);
    void makeCurrent() const;
    Voice& voice(Channel channel);
    bool failed(const std::string& doing);
    void stopIfFailed(Channel channel, const std::string& doing);

    Host& host_;
    Output output_ = Output::loopback;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::map<Channel, std::unique_ptr<Voice>> voices_;
    std::map<std::string, Decoded> decoded_;
    std::set<std::string> damaged_;
    bool hasFailed_ = false;
    bool shortOfMemory_ = false;
    std::int64_t steps_ = 0;
    std::vector<short> mix_;
};

} // namespace pellumire
