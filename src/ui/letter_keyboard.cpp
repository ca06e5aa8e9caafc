/*
 * Lays out one loose letter for each letter of the alphabet; the tiles then handle their own
 * touches and report drops through the definition's callback.
 */
#include "ui/letter_keyboard.h"

#include "ui/alphabet_rows.h"
#include "ui/palette.h"

namespace pellumire {

void addLetterKeyboard(AppScene& scene, Group& parent, Scope& motions, const LetterKeyboardDef& def) {
    const std::vector<Vec> places = alphabetRows(scene, {.firstX = -451});
    for (const Letter letter : alphabet()) {
        // With no capital given, the comparison is false for every letter and all tiles are lower
        // case. Indexes count from 1, so index 3 takes places[2].
        LooseLetter::add(scene, parent, motions,
                         {.letter = letter,
                          .text = letter == def.capital ? letter.upper() : letter.lower(),
                          .color = palette::steelBlue,
                          .at = places[static_cast<std::size_t>(letter.index - 1)],
                          .grip = {60, 75},
                          .onDrop = def.onDrop,
                          .enabled = def.enabled});
    }
}

} // namespace pellumire
