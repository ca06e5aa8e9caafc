/*
 * Decides which letters to deal and which pops are right, apart from any scene or balloon. Each
 * class keeps its own progress: deal or distractor leaves the goal as it is, and only a correct
 * accept advances it. Spelling and CaseMatch also need a word or turn drawn before they are asked
 * for letters.
 */
#include "balloon/rules.h"

#include <numeric>

namespace pellumire::balloon {

Letter AlphabetOrder::deal(Random& random) {
    constexpr int neededEvery = 5;
    if (dealt_++ % neededEvery == 0) return needed_;

    // Seven neighbours: those that follow early in the alphabet, those around in its middle, those before at its end.
    constexpr int reach = 6;
    // With a as 1, h deals 8 to 14, i deals 6 to 12 and z deals 20 to 26, so the range stays
    // within the alphabet.
    int first = needed_.index;
    if (needed_ >= Letter::of('q')) {
        first -= reach;
    } else if (needed_ >= Letter::of('i')) {
        first -= reach / 2;
    }
    return {random.between(first, first + reach)};
}

bool AlphabetOrder::accept(Letter letter) {
    if (letter != needed_) return false;
    ++needed_.index;
    return true;
}

Spelling::Spelling(std::vector<std::string> words) : words_(std::move(words)), pool_(words_.size()) {
    std::iota(pool_.begin(), pool_.end(), 0);
}

void Spelling::nextWord(Random& random) {
    const int place = random.between(0, static_cast<int>(pool_.size()) - 1);
    poolPlace_ = static_cast<std::size_t>(place);
    wordIndex_ = pool_[poolPlace_];
    pool_.erase(pool_.begin() + place);
    lettersDone_ = 0;
}

Letter Spelling::deal(Random& random) {
    constexpr int neededEvery = 4;
    const bool due = dealt_++ % neededEvery == 0;
    if (const auto letter = needed(); letter && due) return *letter;
    return {random.between(1, letterCount)};
}

bool Spelling::accept(Letter letter) {
    // An empty optional equals no letter, so pops after a finished word are refused.
    if (letter != needed()) return false;
    ++lettersDone_;
    if (wordComplete()) ++wordsDone_;
    return true;
}

std::optional<Letter> Spelling::needed() const {
    const std::string& word = words_[wordIndex_];
    if (lettersDone_ == word.size()) return std::nullopt;
    return Letter::of(word[lettersDone_]);
}

CaseMatch::CaseMatch() {
    for (int index = 1; index <= letterCount; ++index) lettersLeft_.push_back({index});
}

Letter CaseMatch::distractor(Random& random) const {
    const int index = random.between(1, letterCount - 1);
    // Skips the turn's own letter without a second draw: if that is 5, a draw of 4 stays 4, 5
    // becomes 6 and 25 becomes 26.
    return {index < currentLetterToMatch_.index ? index : index + 1};
}

bool CaseMatch::accept(Letter letter) {
    if (letter != currentLetterToMatch_) return false;
    ++matched_;
    return true;
}

} // namespace pellumire::balloon
