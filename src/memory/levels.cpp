/*
 * Holds the nine memory levels as constant data and deals shuffled cards for one of them. Each
 * level joins a series, which gives the card back and the spoken instruction, to a grid and to the
 * two faces that make a pair. levelNumbered() hands out an entry, deal() makes as many cards as
 * its grid has slots, and Grid::placeOf() turns a slot into a position.
 */
#include "memory/levels.h"

#include "app/settings.h"

#include <array>

namespace pellumire::memory {
namespace {

// Columns times rows must be even, because deal() works in pairs. These three grids take 3, 4 and
// 6 pairs.
constexpr Grid smallGrid{.columns = 3, .rows = 2, .first = {-210, -150}, .step = {250, 300}};
constexpr Grid mediumGrid{.columns = 4, .rows = 2, .first = {-260, -140}, .step = {190, 220}, .scale = 0.75F};
constexpr Grid largeGrid{.columns = 4, .rows = 3, .first = {-240, -190}, .step = {190, 190}, .scale = 0.75F};

constexpr Series animals{.back = "assets/images/back.png",
                         .instruction = "assets/audio/instructions/concmatchanimals.mp3",
                         .instructionPlayed = &Tracking::concinstlevel1};
constexpr Series letters{.back = "assets/images/back2.png",
                         .instruction = "assets/audio/instructions/concmatchletters.mp3",
                         .instructionPlayed = &Tracking::concinstlevel4};
constexpr Series lettersWithAnimals{.back = "assets/images/back3.png",
                                    .instruction = "assets/audio/instructions/concmatchanimalletter.mp3",
                                    .instructionPlayed = &Tracking::concinstlevel7,
                                    .voicesSecondCard = true,
                                    .finalWait = 2000ms};

// The position sets the level number, with level 1 at index 0, so moving an entry renumbers the
// levels.
constexpr std::array<Level, memoryLevelCount> levels{{
    {.series = animals, .grid = smallGrid, .one = Face::animal, .other = Face::animal, .opensSeries = true},
    {.series = animals, .grid = mediumGrid, .one = Face::animal, .other = Face::animal},
    {.series = animals, .grid = largeGrid, .one = Face::animal, .other = Face::animal},
    {.series = letters, .grid = smallGrid, .one = Face::capital, .other = Face::capital, .opensSeries = true},
    {.series = letters, .grid = mediumGrid, .one = Face::small, .other = Face::small},
    {.series = letters, .grid = largeGrid, .one = Face::capital, .other = Face::small},
    {.series = lettersWithAnimals, .grid = smallGrid, .one = Face::capital, .other = Face::animal, .opensSeries = true},
    {.series = lettersWithAnimals, .grid = mediumGrid, .one = Face::small, .other = Face::animal},
    {.series = lettersWithAnimals, .grid = largeGrid, .one = Face::eitherCase, .other = Face::animal},
}};

} // namespace

Vec Grid::placeOf(int slot) const {
    // Slots run down the columns, hence the division by rows. In smallGrid slot 3 is column 1, row
    // 1, at (-210 + 250, -150 + 300) = (40, 150).
    const int column = slot / rows;
    return first + Vec{step.x * static_cast<float>(column), step.y * static_cast<float>(slot % rows)};
}

const Level& levelNumbered(int number) {
    // A number outside 1 to 9 throws std::out_of_range. For 0 the cast turns -1 into a huge index,
    // which at() rejects too.
    return levels.at(static_cast<std::size_t>(number - 1));
}

std::vector<Card> deal(const Level& level, Random& random) {
    std::vector<Letter> pool = alphabet();
    std::vector<Card> cards;
    for (int pair = 0; pair < level.grid.columns * level.grid.rows / 2; ++pair) {
        // Taking the letter out of the pool keeps a later pair from getting it, which would make
        // four cards match each other.
        const Letter letter = random.take(pool);
        for (const Face face : {level.one, level.other}) {
            cards.push_back(
                {letter, face == Face::eitherCase ? random.pick(std::array{Face::small, Face::capital}) : face});
        }
    }
    // Until here the two cards of a pair lie next to each other.
    return random.shuffled(cards);
}

} // namespace pellumire::memory
