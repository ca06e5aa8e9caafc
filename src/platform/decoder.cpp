/*
 * Decodes a recording held in memory by giving libsndfile callbacks that act as a file over its
 * bytes. The callbacks and the decoder share one cursor, reached through the `this` pointer given
 * at opening, so the object has to stay where it was built.
 */
#include "platform/decoder.h"

#include <algorithm>
#include <cstring>

namespace pellumire {

Decoder::Decoder(std::shared_ptr<const Asset> recording) : recording_(std::move(recording)) {
    SF_VIRTUAL_IO memory{
        .get_filelen = [](void* self) { return static_cast<Decoder*>(self)->length(); },
        .seek =
            [](sf_count_t offset, int whence, void* self) {
                auto& decoder = *static_cast<Decoder*>(self);
                const sf_count_t base = whence == SEEK_SET   ? 0
                                        : whence == SEEK_CUR ? decoder.cursor_
                                                             : decoder.length();
                // Kept within the recording, so the count worked out in `.read` cannot go negative
                // and the copy stays inside the bytes.
                return decoder.cursor_ = std::clamp<sf_count_t>(base + offset, 0, decoder.length());
            },
        .read =
            [](void* into, sf_count_t count, void* self) {
                auto& decoder = *static_cast<Decoder*>(self);
                count = std::min(count, decoder.length() - decoder.cursor_);
                std::memcpy(into, decoder.recording_->bytes.data() + decoder.cursor_, static_cast<std::size_t>(count));
                decoder.cursor_ += count;
                return count;
            },
        .tell = [](void* self) { return static_cast<Decoder*>(self)->cursor_; },
    };
    // On failure `file_` stays empty, which usable() reports; read() does not check for it.
    file_.reset(sf_open_virtual(&memory, SFM_READ, &info_, this));
    // Without clipping, the peaks of a loud MP3 wrap around.
    if (file_) sf_command(file_.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

std::vector<short> Decoder::read(int frames) {
    std::vector<short> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels()));
    const sf_count_t got = std::max<sf_count_t>(sf_readf_short(file_.get(), samples.data(), frames), 0);
    // Asked for 1000 stereo frames with 300 left, it returns 600 samples.
    samples.resize(static_cast<std::size_t>(got * channels()));
    return samples;
}

} // namespace pellumire
