#pragma once

#include "app/letter.h"
#include "app/settings.h"
#include "engine/random.h"

namespace pellumire::books {

/// One round through the alphabet at level 3, in random order.
class LetterPass {
public:
    /// A replay of all 26 letters.
    LetterPass() = default;
    /// Takes up an unfinished level where it was left, and replays a finished one.
    explicit LetterPass(const BookLevelRecord& stored);

    /// Each match is to be stored.
    bool isRecording() const { return recording_; }
    int lettersLeft() const { return static_cast<int>(left_.size()); }

    /// Any letter that is left; the one to avoid only if it is the last.
    Letter draw(Random& random, std::optional<Letter> avoid = {}) const;
    void cross(Letter letter) { std::erase(left_, letter); }

private:
    std::vector<Letter> left_ = alphabet();
    bool recording_ = false;
};

} // namespace pellumire::books
