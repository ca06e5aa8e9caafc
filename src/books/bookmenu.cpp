/*
 * Shows the six books at the current level and opens the one that is pressed. The constructor
 * builds the covers, the settings dialog, the loading screen and the award; each willShow() then
 * rolls up the progress, repaints and wires the covers. pressFor() chooses the path: a vowel book
 * that is already built opens directly, while other presses go through a short delay, with a
 * loading picture and cue if nothing is built yet. The loading screen stays until didHide() or a
 * granted trophy ends it.
 */
#include "app/book_progress.h"
#include "app/nav_keys.h"
#include "books/book_cover.h"
#include "books/book_settings_dialog.h"
#include "books/scenes.h"
#include "trophies/award.h"
#include "ui/background.h"
#include "ui/hide_rule.h"
#include "ui/loading_cue.h"

#include <array>

namespace pellumire::books {
namespace {

struct Shelved {
    int book;
    const char* picture;
    /// From the centre of the content area.
    Vec at;
    /// The ABC book has neither: its scene depends on the level.
    const char* scene = nullptr;
    // Null for the ABC book, so it must not be followed before pressFor() has tested for that
    // book.
    bool Tracking::*exists = nullptr;
    /// What of the loading screen comes at the touch, before the glow has faded.
    bool earlyPicture = false;
    bool earlyCue = false;
};

// The press handlers keep references to these entries, so the table has to outlive the scene.
constexpr std::array<Shelved, 6> shelf{{
    {abcBook, "assets/images/bookabcicon.png", {-314, -150}},
    {1, "assets/images/bookaicon.png", {0, -150}, "bookA", &Tracking::bookAcreated},
    {2, "assets/images/bookeicon.png", {314, -150}, "bookE", &Tracking::bookEcreated},
    {3, "assets/images/bookiicon.png", {-314, 75}, "bookI", &Tracking::bookIcreated},
    {4, "assets/images/bookoicon.png", {0, 75}, "bookO", &Tracking::bookOcreated, true},
    {5, "assets/images/bookuicon.png", {314, 75}, "bookU", &Tracking::bookUcreated, true, true},
}};

// One scene for each level, with level 1 at index 0.
constexpr std::array abcActivities{"bookalphabet", "lettermatch", "lettermatchhard", "bookalphabetlevel4"};
constexpr Color ink{0.36F, 0.2F, 0.09F};

/// The six books at the current level.
class BookMenu final : public AppScene {
public:
    explicit BookMenu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgbrown2.jpg");
        view().addText("Books", {.size = 70, .at = {centre().x, 42}, .color = ink});
        const Button back =
            addBackButton(*this, view(), {.action = [this] { scenes().open(mainMenuChoice(settings())); }});
        for (const Shelved& each : shelf) covers_.emplace_back(*this, each.book, each.picture, centre() + each.at);
        const Button bookSettings = addBoxButton(*this, view(),
                                                 {.label = " Book\nSettings",
                                                  .labelSize = 32,
                                                  .size = {130, 80},
                                                  .at = {mydataG().deviceW - corner().x - 20, corner().y},
                                                  .fill = palette::steelBlue},
                                                 {.action = [this] { dialog_->show(); }});
        caption_ = view().addText("", {.size = 80, .at = {centre().x, corner().y}, .color = ink});
        dialog_.emplace(*this, [this] { refresh(); });

        loading_ = view().addGroup({.at = centre(), .visible = false});
        loading_->addImage("assets/images/bgblue2.jpg", {.size = backgroundSize});
        loading_->addImage("assets/images/loadingscreen.png", {.size = fullPageSize});

        award_.emplace(*this, AwardDef{.checkOrder = {Trophy::alphabetBookLevel1, Trophy::booklevel1,
                                                      Trophy::booklevel2, Trophy::booklevel3, Trophy::booklevel4},
                                       .controls = {back.group, bookSettings.group},
                                       .secondJingle = "assets/audio/soundefx/winner/trophy/pigbutts.mp3",
                                       .recheckDelay = 100ms,
                                       .clearsGoToTrophies = false,
                                       .onGrant = [this](Trophy trophy) { granted(trophy); }});
        // Has to come before the first willShow(), which reads booksLevel for the caption and the
        // bars.
        repairSettings();
        markBuilt(tracking().bookmenucreated);
    }

private:
    void repairSettings() {
        if (!settings().lacksBooksLevel) return;
        // Cleared and saved together with the defaults, so that the repair does not run again over
        // later choices.
        settings().lacksBooksLevel = false;
        settings().booksLevel = 1;
        settings().booksForceOrder = false;
        settings().showBookArrows = false;
        save();
    }

    void willShow() override {
        // The roll-up comes first, so that the dialog and the covers are painted from the updated
        // records.
        rollUpBookProgress(settings());
        save();
        dialog_->refresh();
        refresh();
        // No book is built or discarded while the menu shows.
        for (std::size_t i = 0; i < shelf.size(); ++i) covers_[i].wire(pressFor(shelf[i]));
        award_->check();
    }

    void willHide() override {
        // The loading cue plays on through the change of scene; didHide() stops it.
        silenceChannels(*this, {.spareLoadingCue = true});
        award_->clear();
    }

    void didHide() override { endLoading(); }

    void refresh() {
        caption_->setText("Level " + std::to_string(settings().booksLevel));
        for (const BookCover& cover : covers_) cover.refresh();
    }

    Press pressFor(const Shelved& book) {
        const bool isAbc = book.book == abcBook;
        // Read once, at wiring, which is why willShow() wires the covers each time. Either of two
        // activities makes the ABC book count as built.
        const bool built =
            isAbc ? tracking().bookalphabetcreated || tracking().lettermatchcreated : tracking().*book.exists;
        const auto open = [this, &book, isAbc] {
            // The level is read at the press, so a change in the dialog needs no new wiring. It
            // must be from 1 to 4: for 0 the index wraps round to a huge number and at() throws.
            scenes().open(isAbc ? abcActivities.at(static_cast<std::size_t>(settings().booksLevel - 1)) : book.scene);
        };
        if (built && !isAbc) return {.action = open};

        // Does nothing once the book is built, so a built ABC book takes the delayed path without
        // a loading screen.
        const auto load = [this, built](bool picture, bool cue) {
            if (picture && !built) loading_->show();
            if (cue && !built) playLoadingCue(*this, forever);
        };
        return {.time = 105ms,
                .onPress = [load, &book] { load(book.earlyPicture, book.earlyCue); },
                .action =
                    [this, load, open, &book] {
                        // A cue begun at the touch must not be started twice: bookU has its cue
                        // already and passes false here, while bookO passes true.
                        load(true, !book.earlyCue);
                        pendingExclusiveAction = visit().after(105ms, open);
                    }};
    }

    void endLoading() {
        loading_->hide();
        audio().stop(channel::loadingCue);
    }

    void granted(Trophy trophy) {
        // A book that was pressed between two awards is not going to open.
        endLoading();
        // Only this trophy turns the spelling order on. The dialog is repainted because its toggle
        // has changed without a tap.
        if (trophy != Trophy::booklevel1) return;
        settings().booksForceOrder = true;
        save();
        dialog_->refresh();
    }

    std::vector<BookCover> covers_;
    Ref<Text> caption_;
    // Filled in the constructor body, after the covers and the caption that its callback repaints.
    std::optional<BookSettingsDialog> dialog_;
    Ref<Group> loading_;
    std::optional<Award> award_;
};

} // namespace

SceneFactory menu() {
    return sceneOf<BookMenu>();
}

} // namespace pellumire::books
