// A short round runs with the other tests. For a long one, or to repeat a failure, name the seeds:
//   TODDLER_SEEDS=1000-1599 build/sanitize/whole_app_tests --gtest_filter='*Toddler*'

#include "scene_table.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace pellumire {
namespace {

// Compared with the player's own clock between actions, so the last action may run past it.
constexpr Duration roundTime = 2min;
// Serves both as the number of test parameters and as the step between seeds; the two must agree,
// or seeds would be skipped or played twice.
constexpr int shards = 8;

/// Plays with no idea of the rules. Most of its touches aim at something on the screen.
class Toddler {
public:
    // Keeps references, so the player and the generator must outlive it.
    Toddler(Player& player, Random& random) : player_(player), random_(random) {}

    // The limits are cumulative: 72 after 55 gives dragging 17 chances in 100, and the back key
    // gets just one, for 87. What is left, 90 to 100, only waits.
    void doSomething() {
        const int whim = random_.between(1, 100);
        if (whim <= 40) return tap();
        if (whim <= 50) return doubleTap();
        if (whim <= 55) return longPress();
        if (whim <= 72) return player_.drag(target(), target(), upTo(500));
        if (whim <= 86) return useAnotherFinger();
        if (whim <= 87) return player_.pressBack();
        if (whim <= 89) return lookAway();
        player_.wait(upTo(4000));
    }

    // Emptying the map as it is read makes a second call harmless.
    void liftOtherFingers() {
        for (const auto& [finger, place] : std::exchange(resting_, {})) player_.release(place, finger);
    }

private:
    Duration upTo(int milliseconds) { return std::chrono::milliseconds{random_.between(0, milliseconds)}; }

    // Draws 1 to 4 aim at a picture, 5 to 8 at a text, 9 and 10 at any point, even somewhat
    // outside the content. An empty list also falls back to any point, as there would be nothing
    // to pick. The shift of up to 20 units makes some touches land beside the middle or miss a
    // small target.
    Vec target() {
        const int whim = random_.between(1, 10);
        const auto sights = whim <= 4 ? player_.pictures() : player_.texts();
        if (whim > 8 || sights.empty()) return {random_.units(-60, 1120), random_.units(-20, 660)};
        return random_.pick(sights).centre() + Vec{random_.units(-20, 20), random_.units(-20, 20)};
    }

    void tap() {
        player_.tap(target());
        player_.wait(upTo(400));
    }

    // The place is chosen once, so the second tap lands there even if the first has changed the
    // screen.
    void doubleTap() {
        const Vec place = target();
        player_.tap(place);
        player_.wait(upTo(120));
        player_.tap(place);
    }

    void longPress() {
        const Vec place = target();
        player_.press(place);
        player_.wait(upTo(3000));
        player_.release(place);
    }

    // A finger that is not yet down is pressed and stays down while other actions go on. Drawn
    // again, it moves to the new place and is then lifted two times in three. For example, finger
    // 2 is pressed at A, later slides to B, and if lifted there is erased, so that its next turn
    // is a press again.
    void useAnotherFinger() {
        const FingerId finger = random_.between(1, 3);
        const Vec place = target();
        if (resting_.insert_or_assign(finger, place).second) return player_.press(place, finger);
        player_.move(place, finger);
        if (random_.between(0, 2) == 0) return;
        player_.release(place, finger);
        resting_.erase(finger);
    }

    void lookAway() {
        player_.suspend();
        player_.wait(upTo(200));
        player_.resume();
    }

    Player& player_;
    Random& random_;
    // The last place of each finger pressed here and not yet released, needed to release it where
    // it rests.
    std::map<FingerId, Vec> resting_;
};

/// Everything that a child has achieved, as numbers that may only grow.
std::vector<int> achievementsOf(const Settings& settings) {
    // Two results are compared position by position, so the order must be the same on every call.
    // Flags become 1 or 0, which makes a lost one show up as a smaller number.
    std::vector<int> all{settings.flyingLevel, settings.flyingBonus, settings.flyingScore};
    const auto add = [&](Flag flag) { all.push_back(flag == true ? 1 : 0); };
    add(settings.flyingLevel6);
    for (const auto* list : {&settings.poplevelsComplete, &settings.concgamelevelsComplete, &settings.levelcomplete}) {
        for (const Flag done : *list) add(done);
    }
    for (const auto* list : {&settings.trophies, &settings.abcbooks}) {
        for (const Achievement& achievement : *list) add(achievement.status);
    }
    for (const BookRecord& book : settings.books) {
        for (const BookLevelRecord& level : book.levels) {
            add(level.complete);
            for (const PageRecord& page : level.page) add(page.complete);
        }
    }
    return all;
}

/// Anything from a first install to everything done, often a page short of finishing a level.
void makeUpProgress(Settings& settings, Random& random) {
    // One time in six the record stays as it was, as on a first install.
    if (random.between(0, 5) == 0) return;
    const auto toss = [&] { return random.between(0, 1) == 1; };
    for (Flag* choice : {&settings.fingerSwipe, &settings.musicOn, &settings.readStory, &settings.abctalkOn,
                         &settings.showBookArrows, &settings.booksForceOrder, &settings.forceAppOrder}) {
        *choice = toss();
    }
    settings.booksLevel = random.between(1, bookLevelCount);
    for (BookRecord& book : settings.books) {
        const int pages = book.levels[1].page.count();
        const bool finished = toss();
        // Favours the first and last page, where off-by-one mistakes would show.
        book.currentPage = random.pick(std::array{1, pages, random.between(1, pages)});
        // With booksLevel 3 and an unfinished book, levels 1 and 2 are complete, while level 3 has
        // every page done except currentPage. A finished book has all three complete, and higher
        // levels are left alone.
        for (int level = 1; level <= settings.booksLevel; ++level) {
            const bool complete = finished || level < settings.booksLevel;
            book.levels[level].complete = complete;
            for (PageRecord& page : book.levels[level].page) page.complete = true;
            // Has to follow the loop over the pages, which would otherwise mark this page as done
            // again.
            book.levels[level].page[book.currentPage].complete = complete;
        }
    }
    // Counts down to 1, so the finished levels have no gaps: a draw of 3 marks 3, 2 and 1, and 0
    // marks none.
    for (int level = random.between(0, balloonLevelCount); level > 0; --level) settings.poplevelsComplete[level] = true;
    for (int level = random.between(0, memoryLevelCount); level > 0; --level)
        settings.concgamelevelsComplete[level] = true;
    for (Achievement& song : settings.abcbooks) song.status = random.between(0, 3) > 0;
    // Tossed independently of the levels above, so trophies need not match the progress.
    for (Achievement& trophy : settings.trophies) trophy.status = toss();
    settings.popcurrentLevel = random.pick(std::array{1.0, 2.0, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0});
    settings.concgamecurrentLevel = random.between(1, memoryLevelCount);
    settings.flyingLevel = random.between(1, flyingLevelCount);
    settings.flyingBonus = random.between(280, 310);
}

/// By the back key, or else by what the screen offers for leaving.
bool findsTheMainMenu(Player& player) {
    // Gives up after 30 tries, one second apart on the player's clock.
    for (int attempt = 0; attempt < 30; ++attempt, player.wait(1s)) {
        const std::string scene = player.scene();
        if (scene.starts_with("charmenu") && player.overlay().empty()) return true;
        player.pressBack();
        // A changed scene means that the back key worked; a button is looked for only when it did
        // not.
        if (player.scene() != scene) continue;
        const auto way = player.findText("Quit") ? player.findText("Quit") : player.findText("Done");
        if (const auto button = way ? way : player.findPicture("backbutton.png")) player.tap(button->centre());
    }
    return false;
}

// Follows the order of the scene table, and a seed picks its scene by index, so a new entry
// changes where existing seeds start.
std::vector<std::string> fullScenes() {
    std::vector<std::string> names;
    for (const SceneEntry& scene : sceneTable()) {
        if (scene.name != "parentalgate" && scene.name != "trophywinner") names.push_back(scene.name);
    }
    return names;
}

void playRound(std::uint32_t seed) {
    // Printed beforehand, since a sanitizer ends the program without unwinding.
    const auto scenes = fullScenes();
    // Consecutive seeds go through the scenes in turn: with 20 scenes, seed 23 starts in the one
    // at index 3.
    const std::string& scene = scenes[seed % scenes.size()];
    std::printf("TODDLER_SEEDS=%u-%u starts in %s\n", seed, seed, scene.c_str());
    std::fflush(stdout);

    // The screen, the made-up progress and the toddler all draw from this one generator, so an
    // added or removed draw changes everything that follows for a seed. It is declared before its
    // users because they refer to it.
    Random random{seed};
    Player player{{.scene = scene,
                   .screen = random.pick(std::array{narrowScreen, wideScreen}),
                   .seed = seed,
                   .progress = [&](Settings& settings) { makeUpProgress(settings, random); }}};
    player.app().mydataG.tracking.wemblepushed = random.between(0, 3) == 0;
    Toddler toddler{player, random};

    // Taken before the first action, so the made-up progress counts as something that can be lost.
    auto achieved = achievementsOf(player.saved());
    std::string lastFile;
    // Once the settings scene has been seen, mayUndo stays set until the file next changes. The
    // scene is read before acting, since the action may leave it.
    for (bool mayUndo = false; player.now() < roundTime;) {
        // The test menu's changes reach the file only with a later save.
        mayUndo = mayUndo || player.scene().starts_with("settings");
        toddler.doSomething();
        // An app that has asked to close is started again, so the round goes on with what was
        // saved.
        if (player.exitRequested()) player.restart();
        if (player.savedFile() == lastFile) continue;
        lastFile = player.savedFile();

        const auto before = std::exchange(achieved, achievementsOf(player.saved()));
        // Every number must be at least what it was: 1,0,2 may become 1,1,2, but 1,0,1 fails at
        // the last place.
        ASSERT_TRUE(mayUndo || std::ranges::equal(before, achieved, std::less_equal{}))
            << "progress was lost in " << player.scene();
        // The allowance covers one change of the file; the next is measured against the new state.
        mayUndo = false;
    }
    // Resting fingers would otherwise still be down during the search for the menu.
    toddler.liftOtherFingers();
    ASSERT_TRUE(findsTheMainMenu(player)) << "stuck in " << player.scene();
}

using Toddlers = testing::TestWithParam<int>;

TEST_P(Toddlers, BreakNothing) {
    // Unless told otherwise, one round from every scene.
    unsigned first = 0;
    // The last seed is included, hence the minus one.
    auto last = static_cast<unsigned>(fullScenes().size()) - 1;
    if (const char* seeds = std::getenv("TODDLER_SEEDS")) {
        // Both ends are required: a lone number fills one value and fails here.
        ASSERT_EQ(std::sscanf(seeds, "%u-%u", &first, &last), 2);
    }
    // From 1000, shard 3 plays 1003, 1011, 1019 and so on, so the shards together play each seed
    // once. A shard stops after its first failing round, and one whose start lies beyond the last
    // seed plays nothing.
    for (unsigned seed = first + GetParam(); seed <= last && !HasFailure(); seed += shards) playRound(seed);
}

INSTANTIATE_TEST_SUITE_P(Shard, Toddlers, testing::Range(0, shards));

} // namespace
} // namespace pellumire
