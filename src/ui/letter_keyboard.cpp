#include "ui/letter_keyboard.h"

#include "ui/palette.h"

namespace pellumire {

void addLetterKeyboard(AppScene& scene, Group& parent, Scope& motions, const LetterKeyboardDef& def) {
    constexpr int tilesInRow = 13;
    for (int before = 0; before < letterCount; ++before) {
        const Letter letter{before + 1};
        const Vec place{scene.centre().x - 451 + 74 * static_cast<float>(before % tilesInRow),
                        before < tilesInRow ? 75.F : 185.F};
        LooseLetter::add(scene, parent, motions,
                         {.letter = letter,
                          .text = letter == def.capital ? letter.upper() : letter.lower(),
                          .color = palette::steelBlue,
                          .at = place,
                          .grip = {60, 75},
                          .onDrop = def.onDrop,
                          .enabled = def.enabled});
    }
}

} // namespace pellumire
