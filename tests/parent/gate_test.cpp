/*
 * Checks the parental gate, an overlay that asks for three digits in words and reports whether
 * they were entered. The tests read the request from the screen, type on the gate's own buttons
 * and compare the single report that reaches the parent. The gate is shown as a non-modal overlay,
 * so its panel has to keep touches from the scene behind by itself.
 */
#include "support/play_parent.h"
#include "support/stage.h"

#include <algorithm>
#include <set>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ooops = "Ooops!  Try again.";

class Gate : public Stage {
protected:
    void show() {
        const auto report = [this](bool passed) { events.emplace_back(passed ? "passed" : "not passed"); };
        scenes().showOverlay("parentalgate", {.modal = false, .fade = 400ms, .onClose = report});
        // Outlasts the 400 ms fade, so that a test starts with the gate fully shown.
        player.wait(500ms);
    }

    std::string entryBox() const {
        std::string box = "___";
        for (const Sight& text : player.texts()) {
            const Vec place = text.centre() - player.centre();
            // Only texts on the entry line, 50 units above the centre, are of interest. A digit
            // 100 units to the left gives -1 + 1 = place 0, and places without a digit keep their
            // underscore.
            if (std::abs(place.y + 50) > 1) continue;
            if (text.name == ooops) return text.name;
            box.at(static_cast<std::size_t>(std::lround(place.x / 100) + 1)) = text.name.at(0);
        }
        return box;
    }
};

TEST_F(Gate, AsksForThreeDifferentDigitsAndOpensForThem) {
    std::set<char> everAsked;
    for (int showing = 0; showing < 20; ++showing) {
        show();
        const std::string digits = digitsAsked(player);
        ASSERT_EQ(std::set(digits.begin(), digits.end()).size(), 3) << digits;
        everAsked.insert(digits.begin(), digits.end());
        typeOnGate(player, digits.substr(0, 2));
        EXPECT_EQ(entryBox(), digits.substr(0, 2) + "_");
        EXPECT_THAT(events, IsEmpty());
        typeOnGate(player, digits.substr(2));
        player.wait(500ms);
        EXPECT_THAT(takeEvents(), ElementsAre("passed"));
    }
    // Twenty requests must between them use all ten digits, so none is left out of the draw.
    EXPECT_EQ(everAsked.size(), 10);
}

TEST_F(Gate, AnyOtherEntryBringsNewWords) {
    show();
    std::set<std::string> draws;
    // By their places in the right answer; 3 is a digit that was not asked for.
    for (const std::string order : {"021", "102", "120", "201", "210", "312", "032", "013", "000", "011"}) {
        std::string digits = digitsAsked(player);
        ASSERT_EQ(digits.size(), 3);
        draws.insert(digits);
        // Adds the first of 1 to 4 that was not asked for. Three digits cannot cover all four, so
        // one is always found: for 127 it is 3, and the order 312 then types 3, 2, 7.
        digits += std::string{"1234"}.at(std::string{"1234"}.find_first_not_of(digits));
        for (const char place : order) {
            typeOnGate(player, {digits.at(static_cast<std::size_t>(place - '0'))});
        }
        EXPECT_EQ(entryBox(), ooops) << order;
    }
    EXPECT_THAT(events, IsEmpty());
    // Draws are made by chance and may repeat, so the ten requests need not all differ.
    EXPECT_GT(draws.size(), 5);

    const std::string digits = digitsAsked(player);
    typeOnGate(player, digits.substr(0, 1));
    // The first digit typed after a wrong entry must clear the message and count as the first of a
    // new one.
    EXPECT_EQ(entryBox(), digits.substr(0, 1) + "__");
    typeOnGate(player, digits.substr(1));
    EXPECT_THAT(events, ElementsAre("passed"));
}

TEST_F(Gate, CancelAndTheBackKeyCloseItUnpassedAndSilent) {
    show();
    EXPECT_TRUE(player.hears("finalsettingsmenu.mp3"));
    const std::string digits = digitsAsked(player);
    typeOnGate(player, digits.substr(0, 2));
    player.tapText("Cancel");
    EXPECT_FALSE(player.hears("finalsettingsmenu.mp3"));
    // The right last digit comes while the gate is fading out. It must not turn the refusal into a
    // pass or add a second report.
    typeOnGate(player, digits.substr(2));
    player.wait(500ms);
    EXPECT_THAT(takeEvents(), ElementsAre("not passed"));

    show();
    player.pressBack();
    EXPECT_THAT(player.texts(), IsEmpty());
    EXPECT_FALSE(player.hears("finalsettingsmenu.mp3"));
    EXPECT_THAT(events, ElementsAre("not passed"));
}

TEST_F(Gate, TakesEveryTouchOnItsPanelAndAButtonBesideItClosesIt) {
    // Covers the whole screen behind the gate, so a touch that the panel lets through would open
    // b.
    view().addHitArea({.size = {960, 640}, .at = player.centre()})->onPress([this] { scenes().open("b"); });
    show();
    for (const char* text : {"5", "Are you an adult?  If so, enter the numbers below:"}) pressButton(player, text);
    EXPECT_THAT(events, IsEmpty());
    player.tap({20, 320});
    // The tap beside the panel reaches the scene, which opens b, and that change closes the gate
    // first.
    EXPECT_EQ(events.at(0), "not passed");
    EXPECT_EQ(player.scene(), "b");
}

} // namespace
} // namespace pellumire
