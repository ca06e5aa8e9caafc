#include "books/letter_pass.h"

#include <algorithm>

namespace pellumire::books {

LetterPass::LetterPass(const BookLevelRecord& stored) : recording_(stored.complete == false) {
    if (recording_) std::erase_if(left_, [&](Letter letter) { return stored.page[letter.index].complete != false; });
    if (left_.empty()) left_ = alphabet();
}

bool LetterPass::holds(Letter letter) const {
    return std::ranges::count(left_, letter) > 0;
}

Letter LetterPass::draw(Random& random, std::optional<Letter> avoid) const {
    std::vector<Letter> choices = left_;
    if (choices.size() > 1) std::erase(choices, avoid);
    return random.pick(choices);
}

} // namespace pellumire::books
