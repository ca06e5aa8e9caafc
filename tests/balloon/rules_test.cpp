/*
 * Checks the rules of the balloon games without any scene: which letters are dealt, which are
 * accepted, and when a game is finished. The rules hold the progress themselves, and accepting the
 * needed letter is what moves them on, while Spelling and CaseMatch must also be told to start a
 * word or a turn. The random source has a fixed seed, so the large samples come out the same in
 * each run. The word list is checked as data.
 */
#include "balloon/rules.h"
#include "balloon/words.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace pellumire::balloon {
namespace {

TEST(BalloonRules, EveryFifthBalloonIsTheNeededLetterAndTheRestItsNeighbours) {
    // Lowest letter dealt while the key is needed. For 9 it is 6, so the seven letters dealt can
    // lie on both sides of the needed one; for 26 it is 20, which leaves just room for seven up to
    // the end of the alphabet.
    const std::map<int, int> firstInWindow{{1, 1}, {8, 8}, {9, 6}, {16, 13}, {17, 11}, {26, 20}};
    Random random{1};
    AlphabetOrder rules;
    for (int needed = 1; needed <= letterCount; ++needed) {
        std::set<int> dealt;
        // 200 is a multiple of five, so the needed letter is due at count 0 again for the next
        // letter, whether or not accept restarts the rhythm.
        for (int count = 0; count < 200; ++count) {
            const int index = rules.deal(random).index;
            EXPECT_TRUE(count % 5 != 0 || index == needed);
            dealt.insert(index);
        }
        EXPECT_EQ(dealt.size(), 7U);
        EXPECT_TRUE(!firstInWindow.contains(needed) || *dealt.begin() == firstInWindow.at(needed)) << needed;
        // At the ends of the alphabet these are 0 and 27, which are no letters and must be refused
        // as well. A refusal must leave the needed letter as it was, or the accept that follows
        // would fail.
        EXPECT_FALSE(rules.finished() || rules.accept({needed + 1}) || rules.accept({needed - 1}));
        EXPECT_TRUE(rules.accept({needed}));
    }
    EXPECT_TRUE(rules.finished());
}

TEST(BalloonRules, SpellingTakesTenDifferentWordsLetterByLetterAndDealsEveryFourthAsNeeded) {
    const std::vector<std::string> words{"ant", "bag", "cat", "dig", "elf", "fox", "gum", "hen", "ink", "jam"};
    Random random{1};
    Spelling rules{words};
    std::set<std::string> spelt;
    while (!rules.finished()) {
        rules.nextWord(random);
        const std::string& word = words[rules.wordIndex()];
        EXPECT_TRUE(spelt.insert(word).second);
        // The second letter is refused while the first is due: for "ant", n does not count before
        // a.
        EXPECT_FALSE(rules.accept(Letter::of(word[1])));
        for (const char letter : word) {
            EXPECT_EQ(rules.deal(random), Letter::of(letter));
            // One needed letter and three others make a round of four, so the next letter of the
            // word again starts on a needed one.
            for (int other = 0; other < 3; ++other) rules.deal(random);
            ASSERT_TRUE(rules.accept(Letter::of(letter)));
        }
        // A spelt word takes no more letters until nextWord is called.
        for (const char letter : word) EXPECT_FALSE(rules.accept(Letter::of(letter)));
    }
    EXPECT_EQ(spelt.size(), 10U);
}

TEST(BalloonRules, CaseMatchAsksForEachLetterOnceAndDistractsWithAllTheOthers) {
    Random random{1};
    CaseMatch rules;
    std::set<Letter> asked;
    while (!rules.finished()) {
        rules.nextTurn(random);
        std::set<Letter> distractors;
        // 500 draws from 25 letters are enough for this seed to bring up every distractor, and the
        // refusals below show that the needed letter is not among them.
        for (int count = 0; count < 500; ++count) distractors.insert(rules.distractor(random));
        EXPECT_EQ(distractors.size(), 25U);
        for (const Letter letter : distractors) ASSERT_FALSE(rules.accept(letter));
        ASSERT_TRUE(rules.accept(rules.currentLetterToMatch()));
        // The letter to match stays readable after it was accepted; it changes with nextTurn.
        asked.insert(rules.currentLetterToMatch());
    }
    EXPECT_EQ(asked.size(), 26U);
}

TEST(BalloonWords, AreTheBooksWordsWithoutNamesOrRepeatedLetters) {
    std::map<std::string, int> inBook;
    for (const Word& word : wordSet()) {
        EXPECT_THAT(word.text, testing::MatchesRegex("[a-z]{3}"));
        EXPECT_EQ(std::set(word.text.begin(), word.text.end()).size(), 3U);
        EXPECT_THAT(word.audioPath, testing::EndsWith("book/" + word.text + ".mp3"));
        // Takes the one character after the common folder, so "assets/images/Abook/page3.png"
        // counts towards "A".
        ++inBook[word.picturePath.substr(std::string_view{"assets/images/"}.size(), 1)];
    }
    EXPECT_EQ(inBook, (std::map<std::string, int>{{"A", 14}, {"E", 14}, {"I", 14}, {"O", 12}, {"U", 15}}));
    EXPECT_EQ(wordSet()[1].picturePath, "assets/images/Abook/page3.png");
}

} // namespace
} // namespace pellumire::balloon
