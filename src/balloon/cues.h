#pragma once

#include "app/app_scene.h"

namespace pellumire::balloon {

/// The opacity of a letter that is shown, but has not been popped yet.
inline constexpr float faintCue = 0.25F;

/// Three faint crosses, of which a wrong pop lights the next. The last is never lit: its pop ends the game.
class StrikeMarks {
public:
    enum class Place { middle, topRight };

    StrikeMarks(const AppScene& scene, Group& parent, Place place);

    /// Gives false when no strike was left to spare.
    bool strike();

private:
    std::vector<Ref<Text>> marks_;
    std::size_t lit_ = 0;
};

/// "3 of 10", in the top left corner.
class Counter {
public:
    /// A right-aligned counter grows to the left; any other grows both ways.
    Counter(Group& parent, int total, bool rightAligned = false);

    void show(int done) const;

private:
    int total_;
    Ref<Text> text_;
};

/// The recordings of the letters' names, loaded before play.
class LetterNames {
public:
    explicit LetterNames(Audio& audio);

    const Sound& operator[](Letter letter) const { return clips_[letter.index]; }

private:
    Numbered<Sound> clips_{letterCount};
};

} // namespace pellumire::balloon
