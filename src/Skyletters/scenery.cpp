/*
 * Builds the scrolling scenery and keeps it going by putting each picture that leaves on the left
 * back on the right. The strips move on every frame of the scope they are given, while the
 * backdrop moves only when its owner calls scroll().
 */
#include "Skyletters/scenery.h"

namespace pellumire::skyletters {
namespace {

constexpr float stripStep = 3;
constexpr float backdropStep = 2;
constexpr float backdropShift = -250;

} // namespace

Strips::Strips(Group& parent, const Panorama& panorama)
    : strips_{panorama.addTo(parent, -250), panorama.addTo(parent, 1550)} {
    // Placed by their left edges, strips 1800 wide start end to end: -250 + 1800 = 1550.
    for (const auto& strip : strips_) strip->anchor.x = 0;
}

void Strips::scroll(Scope& scope, std::function<void(const Image&)> onWrap) {
    scope.onFrame([this, onWrap = std::move(onWrap)] {
        for (const auto& strip : strips_) {
            float& left = strip->position.x;
            // With strips 1800 wide, one at -2001 goes to -2001 + 3600 - 3 = 1596. The other moves
            // from -201 to -204, so its right end is at 1596 too.
            const bool wraps = left < -2000;
            // Exactly behind the other one: the waves are translucent, so even a slight overlap shows as a line.
            left += (wraps ? 2 * strip->size().width : 0) - stripStep;
            if (wraps && onWrap) onWrap(*strip);
        }
    });
}

Backdrop::Backdrop(Group& parent, float centreX, const Panorama& panorama, const std::vector<DecorDef>& decor) {
    const auto group = parent.addGroup({.at = {centreX + backdropShift, 0}});
    for (const float x : {570.F, 2850.F}) pieces_.emplace_back(panorama.addTo(*group, x), everyOtherPanorama);
    for (const DecorDef& def : decor) {
        const auto sprite = addLook(*group, def.look,
                                    {.at = {def.x, screenBottom - def.feet}, .scale = def.scale, .anchor = {0.5F, 1}});
        pieces_.emplace_back(sprite, def.wrap);
        if (def.burst) animals_.emplace_back(sprite, *def.burst);
    }
}

void Backdrop::scroll() {
    for (const auto& [node, wrap] : pieces_) {
        node->position.x -= backdropStep;
        // A panorama that reaches -1712 returns to 2848, exactly its width of 2280 beyond the
        // other one, then at 568.
        if (node->position.x < wrap.below) node->position.x = wrap.to;
    }
}

void Backdrop::startBursts(Scope& scope) const {
    for (const auto& animal : animals_) {
        // The timer holds the scope by reference, so the scope must outlive it.
        scope.every(animal.second.period, [&scope, sprite = animal.first, length = animal.second.length] {
            sprite->play();
            scope.after(length, [sprite] { sprite->pause(); });
        });
    }
}

} // namespace pellumire::skyletters
