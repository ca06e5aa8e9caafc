/*
 * Tracks the letters still to be matched and draws among them at random.
 */
#include "books/letter_pass.h"

namespace pellumire::books {

LetterPass::LetterPass(const BookLevelRecord& stored) : recording_(stored.complete == false) {
    if (recording_) std::erase_if(left_, [&](Letter letter) { return stored.page[letter.index].complete != false; });
    // An unfinished level whose pages are all complete starts again from the full alphabet, still
    // recording.
    if (left_.empty()) left_ = alphabet();
}

Letter LetterPass::draw(Random& random, std::optional<Letter> avoid) const {
    std::vector<Letter> choices = left_;
    if (choices.size() > 1) std::erase(choices, avoid);
    return random.pick(choices);
}

} // namespace pellumire::books
