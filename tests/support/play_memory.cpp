/*
 * Plays the memory game from what is drawn, without asking the game where the pairs are.
 * findAllPairs takes the places of the face-down cards once, then turns them through turnCard and
 * keeps the place of each letter that still lacks its partner. A level has to be opened from the
 * menu first, which winMemoryLevel does before it plays and returns there.
 */
#include "support/play_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace pellumire {

std::vector<Vec> faceDownCards(const Player& player) {
    std::vector<Vec> places;
    for (const Sight& picture : player.pictures()) {
        const auto isBack = [&](const char* back) { return isNamed(picture.name, back); };
        if (std::ranges::any_of(std::array{"back.png", "back2.png", "back3.png"}, isBack))
            places.push_back(picture.centre());
    }
    return places;
}

SeenCard turnCard(Player& player, Vec place) {
    player.tap(place);
    const auto isHere = [&](const Sight& sight) { return length(sight.centre() - place) < 1; };
    for (const Sight& text : player.texts()) {
        if (isHere(text)) return {Letter::of(text.name.front()), text.name};
    }
    const auto pictures = player.pictures();
    // Pictures come back to front, so the search from the end finds the one on top. The fifth
    // character from the end is its letter: a path ending in "b.png" gives b.
    const std::string& top = std::find_if(pictures.rbegin(), pictures.rend(), isHere)->name;
    const Letter letter = Letter::of(top[top.size() - std::string_view{"a.png"}.size()]);
    EXPECT_EQ(top, letter.picturePath()) << "the card did not turn";
    return {letter};
}

void startMemoryLevel(Player& player, int level) {
    auto buttons = player.pictures();
    std::erase_if(buttons, [](const Sight& picture) { return !picture.name.ends_with("_btn.png"); });
    // Levels count from 1 and the buttons from 0, in drawing order.
    player.tap(buttons.at(static_cast<std::size_t>(level - 1)).centre());
    ASSERT_TRUE(player.waitForScene("gameconc", 1s)) << "memory level " << level << " did not open";
}

void findAllPairs(Player& player, const std::function<void(const SeenCard&)>& afterFirstCard) {
    std::vector<Vec> unseen = faceDownCards(player);
    std::map<Letter, Vec> remembered;
    const auto turn = [&](Vec place) {
        player.wait(400ms);
        return turnCard(player, place);
    };
    const auto takeUnseen = [&] {
        const Vec place = unseen.back();
        unseen.pop_back();
        return place;
    };

    while (!unseen.empty()) {
        const Vec firstPlace = takeUnseen();
        const SeenCard first = turn(firstPlace);
        if (afterFirstCard) afterFirstCard(first);
        // extract also forgets the partner, so remembered holds only letters whose pair is still
        // open.
        if (const auto partner = remembered.extract(first.letter)) {
            turn(partner.mapped());
            continue;
        }
        ASSERT_FALSE(unseen.empty()) << "a card has no partner";
        const Vec secondPlace = takeUnseen();
        const Letter second = turn(secondPlace).letter;
        if (second == first.letter) continue;
        remembered[first.letter] = firstPlace;
        if (const auto partner = remembered.extract(second)) {
            // The two cards just turned do not match, so the second has to be turned again with
            // its partner. With A remembered, turning B and then A stores B and turns both A
            // cards.
            turn(secondPlace);
            turn(partner.mapped());
        } else {
            remembered[second] = secondPlace;
        }
    }
    EXPECT_TRUE(faceDownCards(player).empty());
}

void winMemoryLevel(Player& player, int level) {
    ASSERT_NO_FATAL_FAILURE(startMemoryLevel(player, level));
    findAllPairs(player);
    // A level may end in the menu itself or in a dialog, whose "Quit" leads there.
    ASSERT_TRUE(player.waitUntil([&] { return player.scene() == "gameconcmenu" || player.seesText("Winner!"); }));
    if (player.seesText("Winner!")) player.tapText("Quit");
    ASSERT_TRUE(player.waitForScene("gameconcmenu"));
}

} // namespace pellumire
