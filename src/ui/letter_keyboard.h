#pragma once

#include "ui/loose_letter.h"

#include <optional>

namespace pellumire {

/// The 26 small letters in two rows along the top, each a tile to drag. One of them may be a capital instead.
void addLetterKeyboard(AppScene& scene, Group& parent, Scope& motions, std::optional<Letter> capital,
                       const std::function<void(LooseLetter&, Vec finger)>& onDrop);

} // namespace pellumire
