/*
 * Reads and works the parents' screens by where things stand on them, since the radio switches all
 * share one picture name. captionOf tells them apart by their nearest text, and chooseRadio and
 * radiosOn build on that. digitsAsked gives the string that typeOnGate can type.
 */
#include "support/play_parent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pellumire {
namespace {

std::vector<Sight> radios(const Player& player) {
    auto sights = player.pictures();
    std::erase_if(sights, [](const Sight& sight) { return !isNamed(sight.name, "radiobuttonSheet.png"); });
    return sights;
}

std::string captionOf(const Player& player, const Sight& radio) {
    const Vec above{radio.centre().x, radio.bounds.top};
    // The caption is the text whose centre is nearest to the middle of the switch's top edge. At
    // least one text must be on screen, as min needs a range that is not empty.
    return std::ranges::min(player.texts(), {}, [&](const Sight& text) { return length(text.centre() - above); }).name;
}

} // namespace

std::string digitsAsked(const Player& player) {
    // The words are looked up by value, and the map's order by x puts them back from left to
    // right: "seven" at 100 and "two" at 300 give 72.
    std::map<float, char> byPlace;
    char digit = '0';
    for (const char* word : {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"}) {
        if (const auto sight = player.findText(word)) byPlace[sight->centre().x] = digit;
        ++digit;
    }
    std::string digits;
    for (const auto& [x, each] : byPlace) digits += each;
    return digits;
}

void typeOnGate(Player& player, const std::string& digits) {
    for (const char digit : digits) pressButton(player, {digit});
}

void pressButton(Player& player, const std::string& label) {
    player.tapText(label);
    player.wait(100ms);
}

void chooseRadio(Player& player, const std::string& row, const std::string& caption) {
    const Sight label = player.findText(row).value_or(Sight{});
    for (const Sight& radio : radios(player)) {
        const bool inRow = radio.centre().x > label.bounds.right && std::abs(radio.centre().y - label.centre().y) < 20;
        if (inRow && captionOf(player, radio) == caption) return player.tap(radio.centre());
    }
    ADD_FAILURE() << "there is no '" << caption << "' beside '" << row << "'";
}

std::vector<std::string> radiosOn(const Player& player) {
    std::vector<std::string> captions;
    for (const Sight& radio : radios(player)) {
        // Frames count from 1, so this is the sheet's second cell.
        if (radio.frame == 2) captions.push_back(captionOf(player, radio));
    }
    return captions;
}

} // namespace pellumire
