#pragma once

#include "engine/duration.h"
#include "engine/image.h"

#include <optional>
#include <string_view>

namespace pellumire {

/// A picture cut into frames of one size, numbered from 1, row by row.
struct Sheet {
    std::string path;
    Size frame;
};

struct Sequence {
    std::string name;
    int start = 1;
    int count = 1;
    /// For one pass through the frames.
    Duration time = 1s;
    int loops = forever;
    /// Each loop runs forward and then back.
    bool bounce = false;
    /// Where it is not the sprite's own.
    std::optional<Sheet> sheet;
};

/// An animated picture. It starts out standing on its first sequence, and moves only while its scene shows.
class Sprite final : public Image {
public:
    Sprite(Assets& assets, const Sheet& sheet, const std::vector<Sequence>& sequences, const ImageDef& def);

    Size size() const override { return current().sheet->frame; }

    /// Selects a sequence and stands on its first frame.
    void setSequence(std::string_view name);
    /// Plays a sequence from its first frame.
    void play(std::string_view name);
    /// Goes on from the current frame. A sequence that has ended stays on its last.
    void play() { playing_ = !ended(); }
    void pause() { playing_ = false; }
    const std::string& sequence() const { return current().name; }
    /// Runs whenever a sequence has finished its last loop.
    void onSequenceEnd(std::function<void()> handler);

    void step();

private:
    struct Track : Sequence {
        std::shared_ptr<const Asset> file;
    };

    const Track& current() const { return tracks_[current_]; }
    int framesPerLoop() const;
    int framesPlayed() const;
    bool ended() const;
    int frameInSheet() const;

    void compose(Frame& frame, const Inherited& look) const override;
    void release() override;
    void findSprites(std::vector<std::shared_ptr<Sprite>>& sprites) override;

    std::vector<Track> tracks_;
    std::size_t current_ = 0;
    Duration elapsed_{};
    bool playing_ = false;
    std::function<void()> endHandler_;
};

} // namespace pellumire
