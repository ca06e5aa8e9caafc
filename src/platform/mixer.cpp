#include "platform/mixer.h"

#include "platform/voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <new>
#include <stdexcept>
#include <utility>

namespace pellumire {
namespace {

// A file up to this size decodes in a few milliseconds, and is kept decoded; a larger one is streamed.
constexpr std::size_t largestWholeSound = 48'000;

/// Where there are none, the sound libraries fill standard error with their search; the mixer says it in one line.
ALCdevice* openSpeakers() {
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(standardError, STDERR_FILENO);
    close(nowhere);
    close(standardError);
    return device;
}

std::vector<short> decodeWhole(Decoder& decoder) {
    std::vector<short> samples;
    for (auto piece = decoder.read(decoder.rate()); !piece.empty(); piece = decoder.read(decoder.rate())) {
        samples.insert(samples.end(), piece.begin(), piece.end());
    }
    return samples;
}

} // namespace

Mixer::Mixer(Host& host, Output output) : host_(host) {
    if (open(output)) return;
    host.warn("there is no sound device; playing silently");
    if (!open(Output::loopback)) throw std::runtime_error("OpenAL cannot mix sound");
}

bool Mixer::open(Output output) {
    constexpr std::array<ALCint, 7> loopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, loopbackRate, 0};
    output_ = output;
    device_ = output == Output::speakers ? openSpeakers() : alcLoopbackOpenDeviceSOFT(nullptr);
    if (device_ == nullptr) return false;
    context_ = alcCreateContext(device_, output == Output::loopback ? loopbackFormat.data() : nullptr);
    if (context_ == nullptr) alcCloseDevice(device_);
    return context_ != nullptr;
}

Mixer::~Mixer() {
    makeCurrent();
    voices_.clear();
    decoded_.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// OpenAL's current context is the process's, and a test may run two apps side by side.
void Mixer::makeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

Voice& Mixer::voice(Channel channel) {
    makeCurrent();
    auto& voice = voices_[channel];
    if (!voice) {
        voice = std::make_unique<Voice>();
        failed("while making a channel");
    }
    return *voice;
}

void Mixer::play(Channel channel, const std::shared_ptr<const Asset>& recording, int times) {
    stop(channel);
    if (recording->bytes.empty()) return;
    std::erase_if(decoded_, [](const auto& entry) { return entry.second.recording.expired(); });

    const bool whole = times == 1 && recording->bytes.size() <= largestWholeSound;
    if (!whole || !decoded_.contains(recording->path)) {
        try {
            auto decoder = std::make_unique<Decoder>(recording);
            if (!decoder->usable()) {
                if (damaged_.insert(recording->path).second) host_.warn(recording->path + " is damaged");
                return;
            }
            if (whole) {
                decoded_[recording->path] = {recording, std::make_shared<SoundBuffer>(decodeWhole(*decoder), *decoder)};
            } else {
                voice(channel).stream(std::move(decoder), times);
            }
        } catch (const std::bad_alloc&) {
            // Left out, as if it had ended: memory may come back by the time it is played again.
            if (!shortOfMemory_) host_.warn("sounds are left out for want of memory, from " + recording->path + " on");
            shortOfMemory_ = true;
            stop(channel);
            return;
        }
    }
    if (whole) voice(channel).play(decoded_[recording->path].buffer);
    stopIfFailed(channel, "while playing " + recording->path);
}

void Mixer::stop(Channel channel) {
    voice(channel).stop();
    failed("while stopping a sound");
}

void Mixer::setPaused(Channel channel, bool paused) {
    voice(channel).setPaused(paused);
    failed("while pausing or resuming a sound");
}

void Mixer::setVolume(Channel channel, float volume) {
    voice(channel).setVolume(volume);
    failed("while setting a volume");
}

void Mixer::setMasterVolume(float volume) {
    makeCurrent();
    alListenerf(AL_GAIN, volume);
    failed("while setting the volume");
}

bool Mixer::isOver(Channel channel) {
    return voice(channel).isOver();
}

Duration Mixer::position(Channel channel) {
    return voice(channel).position();
}

void Mixer::step() {
    makeCurrent();
    if (output_ == Output::loopback) {
        const auto framesUpTo = [](std::int64_t step) { return step * stepTime * loopbackRate / 1s; };
        ++steps_;
        mix_.resize(static_cast<std::size_t>(framesUpTo(steps_) - framesUpTo(steps_ - 1)));
        alcRenderSamplesSOFT(device_, mix_.data(), static_cast<ALCsizei>(mix_.size()));
    }
    for (const auto& [channel, voice] : voices_) {
        voice->feed();
        stopIfFailed(channel, "while streaming a sound");
    }
}

// OpenAL keeps the first error since it was last asked for one, so it is asked after each call that can fail. Once
// it has failed, it tends to go on failing, as when it has run out of memory: the first failure is the one to name.
bool Mixer::failed(const std::string& doing) {
    const ALenum error = alGetError();
    if (error == AL_NO_ERROR) return false;
    if (!std::exchange(hasFailed_, true)) host_.warn("OpenAL failed " + doing + ": " + alGetString(error));
    return true;
}

// A sound that cannot be started or fed is stopped, so that whatever waits for it to end is not kept waiting.
void Mixer::stopIfFailed(Channel channel, const std::string& doing) {
    if (!failed(doing)) return;
    voices_.at(channel)->stop();
    // A source that has failed may fail again in being stopped; that is the same failure.
    alGetError();
}

void Mixer::setSuspended(bool suspended) {
    if (output_ == Output::loopback) return;
    if (suspended) {
        alcDevicePauseSOFT(device_);
    } else {
        alcDeviceResumeSOFT(device_);
    }
}

} // namespace pellumire
