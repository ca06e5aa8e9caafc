#pragma once

#include "engine/platform.h"
#include "platform/owned.h"

#include <sndfile.h>

#include <vector>

namespace pellumire {

/// Turns a recording into 16-bit samples, a piece at a time.
class Decoder {
public:
    explicit Decoder(std::shared_ptr<const Asset> recording);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// False for anything but a mono or stereo recording.
    bool usable() const { return file_ && info_.frames > 0 && info_.channels <= 2; }
    int channels() const { return info_.channels; }
    int rate() const { return info_.samplerate; }

    /// Up to so many frames, channels interleaved; none at the end.
    std::vector<short> read(int frames);
    void rewind() { sf_seek(file_.get(), 0, SEEK_SET); }

private:
    sf_count_t length() const { return std::ssize(recording_->bytes); }

    std::shared_ptr<const Asset> recording_;
    sf_count_t cursor_ = 0;
    SF_INFO info_{};
    Owned<SNDFILE, sf_close> file_;
};

} // namespace pellumire
