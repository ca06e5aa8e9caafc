#pragma once

#include "platform/decoder.h"

#include <deque>

namespace pellumire {

/// Decoded samples in OpenAL's keeping.
class SoundBuffer {
public:
    SoundBuffer(const std::vector<short>& samples, const Decoder& format);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned id() const { return id_; }
    Duration length() const { return length_; }

private:
    unsigned id_ = 0;
    Duration length_;
};

/// One channel's OpenAL source. It plays a whole sound, or a stream that it keeps a second ahead.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void play(std::shared_ptr<const SoundBuffer> sound);
    void stream(std::unique_ptr<Decoder> decoder, int times);
    void stop();
    void setPaused(bool paused);
    void setVolume(float volume) const;

    /// Tops a stream up, and starts it again if a stall let it run dry.
    void feed();
    bool isOver() const;
    Duration position() const;

private:
    int query(int property) const;
    void enqueue(std::shared_ptr<const SoundBuffer> buffer);
    void decodeAhead();

    unsigned source_ = 0;
    std::deque<std::shared_ptr<const SoundBuffer>> queue_;
    /// Null when there is no more to decode.
    std::unique_ptr<Decoder> decoder_;
    int timesLeft_ = 0;
    Duration unqueued_{};
    bool paused_ = false;
};

} // namespace pellumire
