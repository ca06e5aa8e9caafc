#pragma once

#include "app/letter.h"
#include "engine/random.h"

#include <optional>

/// Which letters the balloons carry and which pops are right, in each way of playing.
namespace pellumire::balloon {

/// From a to z, among balloons that carry the needed letter and its neighbours.
class AlphabetOrder {
public:
    /// The letter of the next balloon.
    Letter deal(Random& random);
    /// Gives true, and moves on, when it is the needed letter.
    bool accept(Letter letter);
    bool finished() const { return needed_.index > letterCount; }

private:
    Letter needed_;
    int dealt_ = 0;
};

/// Ten different words, each spelt from its first letter to its last.
class Spelling {
public:
    static constexpr int wordsToSpell = 10;

    explicit Spelling(std::vector<std::string> words);

    /// Draws a word that has not been spelt yet.
    void nextWord(Random& random);
    Letter deal(Random& random);
    bool accept(Letter letter);

    /// The current word's place among all the words, and among those that were left when it was drawn.
    std::size_t wordIndex() const { return wordIndex_; }
    std::size_t poolPlace() const { return poolPlace_; }
    std::size_t lettersDone() const { return lettersDone_; }
    /// From a word's last letter until the next word is drawn, no letter is right.
    bool wordComplete() const { return !needed(); }
    int wordsDone() const { return wordsDone_; }
    bool finished() const { return wordsDone_ == wordsToSpell; }

private:
    std::optional<Letter> needed() const;

    std::vector<std::string> words_;
    std::vector<std::size_t> pool_;
    std::size_t wordIndex_ = 0;
    std::size_t poolPlace_ = 0;
    std::size_t lettersDone_ = 0;
    int wordsDone_ = 0;
    int dealt_ = 0;
};

/// A turn for every letter, in a random order.
class CaseMatch {
public:
    CaseMatch();

    void nextTurn(Random& random) { currentLetterToMatch_ = random.take(lettersLeft_); }
    Letter currentLetterToMatch() const { return currentLetterToMatch_; }
    /// Any letter but the turn's own.
    Letter distractor(Random& random) const;
    bool accept(Letter letter);
    int matched() const { return matched_; }
    bool finished() const { return matched_ == letterCount; }

private:
    std::vector<Letter> lettersLeft_;
    Letter currentLetterToMatch_;
    int matched_ = 0;
};

} // namespace pellumire::balloon
