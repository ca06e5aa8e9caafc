#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pellumire {
namespace {

/// The contrast ratio of two opaque colours, as the web's guidelines for accessibility measure it.
float contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        const auto linear = [](float value) {
            return value <= 0.03928F ? value / 12.92F : std::pow((value + 0.055F) / 1.055F, 2.4F);
        };
        return 0.2126F * linear(color.red) + 0.7152F * linear(color.green) + 0.0722F * linear(color.blue);
    };
    const float first = luminance(one);
    const float second = luminance(other);
    return (std::max(first, second) + 0.05F) / (std::min(first, second) + 0.05F);
}

TEST(DarkPanel, ItsTitlesReadOverAnyPage) {
    // The panel is 80% black, so it is at its lightest over a white page.
    const Color lightestPanel = Color::grey(0.2F);
    struct Case {
        std::string scene;
        std::string title;
        std::vector<std::function<void(Player&)>> steps;
    };
    const auto pause = [](Player& player) {
        player.tapText("Start");
        player.wait(3s);
        player.tapPicture("backbutton.png");
        player.wait(500ms);
    };
    for (const auto& [scene, title, steps] :
         {Case{"Skyletters.level1", "Play", {}}, Case{"Skyletters.level1", "Quit?", {pause}},
          Case{"balloonpop", "Quit?", {pause}}}) {
        Player player{{.scene = scene}};
        player.wait(500ms);
        for (const auto& step : steps) step(player);
        const auto seen = player.findText(title);
        ASSERT_TRUE(seen) << scene << ": " << title;
        EXPECT_GE(contrast(seen->color, lightestPanel), 4.5F) << scene << ": " << title;
    }
}

} // namespace
} // namespace pellumire
