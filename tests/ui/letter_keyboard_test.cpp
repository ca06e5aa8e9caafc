/*
 * Opens the keyboard match on four screens, from the narrow one up to 2400 x 1080, and checks that
 * every letter of the keyboard stays clear of the edges. On the wide screen it also pins the
 * columns.
 */
#include "support/player.h"

#include <gtest/gtest.h>

namespace pellumire {
namespace {

TEST(LetterKeyboard, KeepsItsPlacesWhereTheyFitAndClosesUpClearOfTheEdgesWhereTheyDoNot) {
    // A tablet's rounded corner takes about this much of the screen.
    constexpr float corner = 12;
    for (const Size screen : {narrowScreen, Size{1024, 768}, wideScreen, Size{2400, 1080}}) {
        const Player player{{.scene = "lettermatchhard", .screen = screen}};
        const Rect visible = player.app().engine.content().visible();
        const Rect clear{visible.left + corner, visible.top + corner, visible.right - corner, visible.bottom - corner};
        for (const Letter letter : alphabet()) {
            const auto tile = player.findText(letter.lower());
            ASSERT_TRUE(tile) << letter.lower();
            // Measures the letter's visible ink, not the box around it.
            EXPECT_TRUE(clear.contains({tile->ink.left, tile->ink.top}) &&
                        clear.contains({tile->ink.right, tile->ink.bottom}))
                << letter.lower() << " on " << screen.width << " x " << screen.height;
            if (screen == wideScreen) {
                // Thirteen letters to a row, 74 apart: letter 1 stands 451 left of the centre,
                // letter 13 at 437 to its right, and letter 14 begins the next row at 451 left
                // again.
                EXPECT_NEAR(tile->centre().x,
                            player.centre().x - 451 + 74 * static_cast<float>((letter.index - 1) % 13), 0.5)
                    << letter.lower();
            }
        }
    }
}

} // namespace
} // namespace pellumire
