#pragma once

#include "ui/loose_letter.h"

#include <optional>

namespace pellumire {

struct LetterKeyboardDef {
    /// The one tile that shows its capital instead.
    std::optional<Letter> capital;
    // As for any loose letter.
    std::function<void(LooseLetter&, Vec finger)> onDrop;
    std::function<bool()> enabled;
};

/// The 26 small letters in two rows along the top, each a tile to drag.
void addLetterKeyboard(AppScene& scene, Group& parent, Scope& motions, const LetterKeyboardDef& def);

} // namespace pellumire
