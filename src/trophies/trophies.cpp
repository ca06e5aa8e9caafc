/*
 * Builds two pictures for each trophy number, one earned and one locked, and picks which of them
 * to show from the saved status each time the scene is about to appear. A tap on an earned picture
 * goes through beginTap to the showcase; a tap on a locked one empties the showcase and opens the
 * help dialog a moment later. The showcase reads the same exhibit table that addTrophy fills, so
 * both work on the same picture nodes. Earned pictures start at their first-visit heights and move
 * to other heights once the scene has hidden.
 */
#include "app/nav_keys.h"
#include "trophies/help_dialog.h"
#include "trophies/scenes.h"
#include "trophies/showcase.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

namespace pellumire::trophies {
namespace {

/// A trophy's column, and the heights that its pictures stand at, from the centre of the screen.
struct Place {
    float x = 0;
    // Where the earned picture stands from the building of the scene until it first hides.
    float firstVisit = 0;
    // Shared by the locked picture and its glow; refreshes and later visits leave it alone.
    float locked = 0;
    // Handed to the showcase as the exhibit's home, apart from where the picture stands at the
    // moment.
    float home = 0;
    float laterVisits = 0;
};

const Place& placeOf(int number) {
    static constexpr std::array<Place, trophyCount> places{{
        {.x = -320, .firstVisit = -165, .locked = -175, .home = -165, .laterVisits = -175},
        {.x = -110, .firstVisit = -165, .locked = -175, .home = -165, .laterVisits = -175},
        {.x = 110, .firstVisit = -165, .locked = -175, .home = -165, .laterVisits = -175},
        {.x = 320, .firstVisit = -165, .locked = -175, .home = -165, .laterVisits = -175},
        {.x = -320, .firstVisit = 15, .locked = 25, .home = 15, .laterVisits = 10},
        {.x = -110, .firstVisit = 15, .locked = 25, .home = 15, .laterVisits = 30},
        {.x = 110, .firstVisit = 15, .locked = 25, .home = 15, .laterVisits = 30},
        {.x = 320, .firstVisit = 15, .locked = 25, .home = 15, .laterVisits = 30},
        {.x = -320, .firstVisit = 200, .locked = 210, .home = 200, .laterVisits = 200},
        {.x = -110, .firstVisit = 210, .locked = 210, .home = 200, .laterVisits = 210},
        {.x = 110, .firstVisit = 210, .locked = 210, .home = 200, .laterVisits = 200},
        {.x = 320, .firstVisit = 210, .locked = 210, .home = 200, .laterVisits = 220},
    }};
    // Trophy numbers start at 1 and the array at 0, so trophy 5 reads entry 4: column -320, home
    // height 15. A number outside 1 to 12 makes at() throw.
    return places.at(static_cast<std::size_t>(number - 1));
}

/// The twelve trophies on three shelves. An earned one is shown off; a locked one tells how it is earned.
class TrophyCase final : public AppScene {
public:
    explicit TrophyCase(App& app) : AppScene(app) {
        app.setDebugMode();
        log("Trophies scene ran Create Scene");
        addBackground(*this, "assets/images/bgwhite2.jpg");
        view().addImage("assets/images/Trophies/TrophiesBG.png", {.size = fullPageSize, .at = centre()});
        view().addText("Trophies", {.size = 60, .at = centre() + Vec{0, -280}, .color = black});
        for (int number = 1; number < trophyCount; ++number) addTrophy(number);
        // The chick starts its run from behind the last trophy, and passes in front of the others.
        mascots_ = std::make_unique<Mascots>(*this);
        addTrophy(trophyCount);

        back_ = addBackButton(*this, view(),
                              {.time = 150ms, .action = [this] { scenes().open(mainMenuChoice(settings())); }});
        // The showcase keeps references to the exhibits and the mascots, so the mascots must have
        // been made by now.
        showcase_ = std::make_unique<Showcase>(*this, exhibits_, *mascots_);
        help_ = std::make_unique<HelpDialog>(*this);
        markBuilt(tracking().trophymenu);
    }

private:
    void addTrophy(int number) {
        const Trophy trophy{number};
        const Place& place = placeOf(number);
        const std::string folder = "assets/images/Trophies/";

        const auto earned = view().addImage(folder + "trophy" + std::to_string(number) + "on.png",
                                            {.size = {148, 180}, .at = centre() + Vec{place.x, place.firstVisit}});
        earned->onPress([this, trophy] { showOff(trophy); });
        exhibits_[number] = {.home = centre() + Vec{place.x, place.home},
                             .earned = earned,
                             .big = view().addImage(awardPicturePath(trophy),
                                                    {.size = awardPictureShape, .at = centre(), .visible = false})};

        // One definition serves both the locked picture and its glow, so the glow lies exactly
        // over it.
        const ImageDef cup{.size = {132, 160}, .at = centre() + Vec{place.x, place.locked}};
        locked_[number] = view().addImage(folder + "trophy1off.png", cup);
        // The button itself is silent because beginTap plays the click. It is not exclusive, so a
        // pending exclusive action does not block it, and a further tap can replace the help that
        // is about to open.
        wireButton(*this, locked_[number], {view().addImage(folder + "trophyclick.png", cup), Feedback::glow},
                   {.sound = ButtonSound::none, .exclusive = false, .onPress = [this, trophy] { explain(trophy); }});
    }

    void explain(Trophy trophy) {
        showcase_->clearActiveTrophy();
        beginTap();
        // Must come after beginTap, which cancels pendingHelp_ and would otherwise drop the dialog
        // just asked for.
        pendingHelp_ = visit().after(100ms, [this, trophy] { help_->open(trophy); });
    }

    void showOff(Trophy trophy) {
        // Goes first because sendTrophyHome acts on the current trophy: after showcaseTrophy that
        // would be the newly tapped one.
        beginTap();
        showcase_->showcaseTrophy(trophy);
        back_.group->toFront();
    }

    /// Whatever the last tap started to say, play or open gives way to a click.
    void beginTap() {
        pendingHelp_.cancel();
        audio().stop(channel::speech);
        audio().play(sfx().buttonclick, channel::effect);
        // The celebration channel doubles as the sign that a trophy is being celebrated; when it
        // is quiet there is nothing to send home.
        if (!audio().isActive(channel::celebration)) return;
        audio().stop(channel::celebration);
        showcase_->sendTrophyHome();
        back_.group->toFront();
    }

    void refreshTrophyCase() {
        for (int number = 1; number <= trophyCount; ++number) {
            // Read afresh before each showing, since a trophy may have been given since the last
            // visit. Exactly one of the two pictures is left visible.
            const bool earned = settings().trophies[number].status == true;
            exhibits_[number].earned->visible = earned;
            locked_[number]->visible = !earned;
        }
    }

    void willShow() override { refreshTrophyCase(); }

    void willHide() override {
        silenceChannels(*this);
        help_->close();
        mascots_->putAway();
    }

    // Moves the earned pictures only after the scene has gone, so the jump is not seen. Number 5
    // goes from 15 to 10 and number 6 from 15 to 30, while the home heights in the table stay at
    // 15.
    void didHide() override {
        for (int number = 1; number <= trophyCount; ++number) {
            const Place& place = placeOf(number);
            exhibits_[number].standAt(centre() + Vec{place.x, place.laterVisits});
        }
    }

    Numbered<Exhibit> exhibits_{trophyCount};
    Numbered<Ref<Image>> locked_{trophyCount};
    Button back_;
    std::unique_ptr<Mascots> mascots_;
    // Declared after the exhibits and the mascots, so it is destroyed before the things it refers
    // to.
    std::unique_ptr<Showcase> showcase_;
    std::unique_ptr<HelpDialog> help_;
    Handle pendingHelp_;
};

} // namespace

SceneFactory trophyCase() {
    return sceneOf<TrophyCase>();
}

} // namespace pellumire::trophies
