/*
 * Shows what a run gathered, from a record it shares with the level. Each time the scene is about
 * to show, it drops the level and winner scenes, adds the run to the totals, saves, replays the
 * intro and then checks the award. A spoken clip follows only if that check returns false, chosen
 * by the scene that came before. Leaving silences the channels and clears the award.
 */
#include "Skyletters/game_menu.h"
#include "Skyletters/scenes.h"
#include "Skyletters/sounds.h"
#include "app/cheers.h"
#include "trophies/award.h"
#include "ui/hide_rule.h"

namespace pellumire::skyletters {
namespace {

// The intro has three steps of this length: the heading fades in until 0.6 s, the panel slides
// until 1.2 s and the numbers fade in until 1.8 s.
constexpr Duration introStep = 600ms;
constexpr Color paleYellow{0.98F, 0.965F, 0.592F};

/// Where every run ends: it adds the run to the totals, shows the numbers and awards the game's two trophies.
class Results final : public GameMenu {
public:
    Results(App& app, std::shared_ptr<RunRecord> run)
        : GameMenu(app, {.rowY = 75, .saves = true}), run_(std::move(run)),
          heading_(view().addImage(picture("gameOver.png"), {.size = {500, 100}, .at = centre() - Vec{0, 250}})),
          panel_(view().addImage(picture("menuBg.png"), {.size = {632, 156}, .at = centre()})),
          numbers_(view().addGroup({.at = centre() - Vec{0, 70}})),
          shortcuts_(view().addGroup({.at = centre() + Vec{0, 200}})),
          award_(*this, {.checkOrder = {Trophy::zoomyletterscomplete, Trophy::zoomylettersbonus},
                         .controls = controls(),
                         .recheckDelay = 100ms,
                         .clearsGoToTrophies = false,
                         .nothingDueLine = "No new trophies"}) {
        // Six places, so the digits run from 1 to 6.
        int number = 0;
        for (const float x : {-357.F, -225.F, -75.F, 75.F, 225.F, 357.F}) addShortcut(++number, x);
    }

private:
    /// For testers: a digit that opens a level's celebration.
    void addShortcut(int number, float x) {
        shortcuts_->addText(std::to_string(number), {.size = 90, .at = {x, 0}, .color = {0.2F, 0.2F, 0.5F, 0.5F}})
            ->onPress([this, number] {
                playButtonSound(*this);
                scenes().open(winnerScene(number));
            });
    }

    void willShow() override {
        discardLevels();
        for (int number = 1; number <= flyingLevelCount; ++number) scenes().remove(winnerScene(number));
        // This comes before save(), so that the new totals are in what is saved, and before
        // playIntro(), which shows the new bonus total.
        addToTotals(*run_, settings());
        save();

        strips().scroll(visit());
        playIntro();
        checklevel();
        shortcuts_->visible = tracking().wemblepushed;
        if (!award_.check()) playResultJingle();
    }

    void playIntro() {
        // If the scene shows again, the old digits would otherwise pile up under the new ones.
        numbers_->removeChildren();
        const auto addNumber = [this](int number, float x) {
            numbers_->addText(std::to_string(number), {.size = 55, .at = {x, 0}, .color = paleYellow});
        };
        addNumber(run_->score, -195);
        addNumber(run_->treats, 0);
        // A running total that already includes this run: after 40 earlier treats, 5 new ones show
        // as 5 and 45.
        addNumber(settings().flyingBonus, 180);

        heading_->alpha = numbers_->alpha = 0;
        panel_->position.y = centre().y - 800;
        visit().animate(heading_, {.time = introStep, .alpha = 1});
        visit().animate(panel_, {.time = introStep, .delay = introStep, .y = centre().y - 100});
        visit().animate(numbers_, {.time = introStep, .delay = 2 * introStep, .alpha = 1});
    }

    void playResultJingle() {
        const auto play = [this](const Cheers& clips) {
            audio().play(audio().load(clips.any(random())), channel::speech);
        };
        // A level as the previous scene gets a comfort, a winner scene gets a cheer, and after any
        // other scene nothing plays.
        for (int number = 1; number <= flyingLevelCount; ++number) {
            if (scenes().previous() == levelScene(number)) play(longComforts);
            if (scenes().previous() == winnerScene(number)) play(longCheers);
        }
    }

    void willHide() override {
        silenceChannels(*this, {.report = true});
        award_.clear();
    }

    std::shared_ptr<RunRecord> run_;
    Ref<Image> heading_;
    Ref<Image> panel_;
    Ref<Group> numbers_;
    Ref<Group> shortcuts_;
    Award award_;
};

} // namespace

SceneFactory results(const std::shared_ptr<RunRecord>& run) {
    return sceneOf<Results>(run);
}

} // namespace pellumire::skyletters
