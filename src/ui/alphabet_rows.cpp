#include "ui/alphabet_rows.h"

#include <algorithm>

namespace pellumire {

std::vector<Vec> alphabetRows(AppScene& scene, const AlphabetRowsDef& def) {
    constexpr int columns = 13;
    constexpr float spacing = 74;
    const float first = scene.centre().x + def.firstX;
    const float last = first + spacing * (columns - 1);

    // How far the ink reaches beyond the centres of the first and the last column.
    float before = 0;
    float after = 0;
    for (const Letter letter : alphabet()) {
        const Rect ink = inkOf(scene.app().engine.assets().typeface(), letter.lower(), {.size = def.size});
        const int column = (letter.index - 1) % columns;
        if (column == 0) before = std::max(before, -ink.left);
        if (column == columns - 1) after = std::max(after, ink.right);
    }
    const Rect safe = scene.safeArea();
    const float room = safe.right - safe.left - before - after;
    const float width = last - first;
    // Moved in from whichever edge they cross, and closed up if they cross both.
    const float scale = std::min(1.F, room / width);
    const float left = std::max(safe.left + before, std::min(first, safe.right - after - width * scale));

    std::vector<Vec> places;
    for (const Letter letter : alphabet()) {
        const auto column = static_cast<float>((letter.index - 1) % columns);
        places.push_back({left + spacing * scale * column, letter.index <= columns ? 75.F : 185.F});
    }
    return places;
}

} // namespace pellumire
