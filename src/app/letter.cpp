/*
 * Turns a letter's index into the paths of its recordings, and lists the alphabet in order.
 */
#include "app/letter.h"

#include <array>

namespace pellumire {

std::string Letter::animalNamePath() const {
    // Hardly an animal starts with x, so it has the fox, which ends with one.
    static constexpr std::array<const char*, letterCount> animals{
        "ant",       "bug",    "cat",          "dog",     "elephant",     "frog",    "goat", "hippo", "inchworm",
        "jellyfish", "koala",  "ladybug",      "monkey",  "nakedmolerat", "octopus", "pig",  "quail", "racoon",
        "spider",    "turtle", "umbrellabird", "vulture", "whale",        "xfox",    "yak",  "zebra"};
    // The array counts from 0 and the index from 1, so index 3 gives cat. An index outside 1 to 26
    // makes at() throw.
    return std::string{"assets/audio/"} + animals.at(static_cast<std::size_t>(index - 1)) + ".mp3";
}

std::string Letter::secondTakePath() const {
    // A letter in this list uses the other prefix: b gives altletterb.mp3, while a gives
    // lettera.mp3.
    const bool recordedTwice = std::string_view{"bcegijmopuvwy"}.find(lower()) != std::string_view::npos;
    return (recordedTwice ? "assets/audio/altletter" : "assets/audio/letter") + lower() + ".mp3";
}

std::vector<Letter> alphabet() {
    std::vector<Letter> letters;
    for (int index = 1; index <= letterCount; ++index) letters.push_back({index});
    return letters;
}

} // namespace pellumire
