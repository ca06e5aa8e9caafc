/*
 * Plays sound through one OpenAL source, either a finished buffer or a decoder's stream cut into
 * short buffers. Both ways stop what went before, queue buffers and start the source. A stream
 * then lives on calls to `feed`, which takes away the played buffers and decodes new ones.
 * `queue_` mirrors OpenAL's own queue in the same order, and holds the buffers while the source
 * uses them.
 */
#include "platform/voice.h"

#include <AL/al.h>

namespace pellumire {
namespace {

// Serves both as the number of buffers kept queued and as the divisor of the rate for each read,
// so the two stay in step.
constexpr int piecesPerSecond = 5;

} // namespace

// The samples of all channels are counted together: 88200 of them in stereo at 44100 Hz last 88200
// / 2 / 44100 = 1 s.
SoundBuffer::SoundBuffer(const std::vector<short>& samples, const Decoder& format)
    : length_(Duration{1s} * std::ssize(samples) / format.channels() / format.rate()) {
    alGenBuffers(1, &id_);
    alBufferData(id_, format.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), format.rate());
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}

Voice::Voice() {
    alGenSources(1, &source_);
}

Voice::~Voice() {
    stop();
    alDeleteSources(1, &source_);
}

void Voice::play(std::shared_ptr<const SoundBuffer> sound) {
    stop();
    enqueue(std::move(sound));
    alSourcePlay(source_);
}

void Voice::stream(std::unique_ptr<Decoder> decoder, int times) {
    stop();
    decoder_ = std::move(decoder);
    timesLeft_ = times;
    decodeAhead();
    alSourcePlay(source_);
}

void Voice::stop() {
    alSourceStop(source_);
    // Detaching empties OpenAL's queue, which it allows only on a source that does not play. It
    // must come before `queue_.clear()`, since OpenAL will not delete a buffer that a source still
    // holds.
    alSourcei(source_, AL_BUFFER, 0);
    queue_.clear();
    decoder_.reset();
    unqueued_ = {};
    paused_ = false;
}

void Voice::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        alSourcePause(source_);
    } else if (query(AL_SOURCE_STATE) == AL_PAUSED) {
        // Only a paused source goes on; playing one that already plays would start it from the
        // beginning.
        alSourcePlay(source_);
    }
}

void Voice::setVolume(float volume) const {
    alSourcef(source_, AL_GAIN, volume);
}

void Voice::feed() {
    if (!decoder_ || paused_) return;
    // Asked first: a source that runs dry after this must not be restarted on pieces that it has played.
    const bool ranDry = query(AL_SOURCE_STATE) == AL_STOPPED;
    for (int played = query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_, 1, &id);
        // OpenAL's offset counts from the first buffer still queued, so the length of each one
        // taken away is kept here for `position`.
        unqueued_ += queue_.front()->length();
        queue_.pop_front();
    }
    decodeAhead();
    if (ranDry) alSourcePlay(source_);
}

void Voice::decodeAhead() {
    // Nothing read straight after a rewind means a stream without samples, which is dropped
    // instead of being rewound without end.
    bool justRewound = false;
    while (decoder_ && queue_.size() < piecesPerSecond) {
        const auto samples = decoder_->read(decoder_->rate() / piecesPerSecond);
        if (!samples.empty()) {
            enqueue(std::make_shared<SoundBuffer>(samples, *decoder_));
        } else if (!justRewound && (timesLeft_ == forever || --timesLeft_ > 0)) {
            // With `times` 2, the first end leaves 1 and rewinds; the second leaves 0 and lets the
            // decoder go.
            decoder_->rewind();
        } else {
            decoder_.reset();
        }
        justRewound = samples.empty();
    }
}

void Voice::enqueue(std::shared_ptr<const SoundBuffer> buffer) {
    const ALuint id = buffer->id();
    alSourceQueueBuffers(source_, 1, &id);
    queue_.push_back(std::move(buffer));
}

// A stream that has run dry is not over while its decoder is there. Played buffers may still lie
// in `queue_`, so the source's state decides for the last ones.
bool Voice::isOver() const {
    return !decoder_ && (queue_.empty() || query(AL_SOURCE_STATE) == AL_STOPPED);
}

// After two pieces of 200 ms were taken away, an offset of 0.05 s gives 450 ms.
Duration Voice::position() const {
    float seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return unqueued_ + std::chrono::round<Duration>(std::chrono::duration<float>{seconds});
}

int Voice::query(int property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

} // namespace pellumire
