#include "Skyletters/look.h"
#include "Skyletters/scenes.h"
#include "ui/background.h"

namespace pellumire::skyletters {
namespace {

/// A party card with a tune of its own, which plays on under the results.
class BonusCard final : public AppScene {
public:
    explicit BonusCard(App& app) : AppScene(app), jingle_(audio().load("Skyletters/assets/audio/bonusbonus.mp3")) {
        // The meadow goes on beyond the card, into the margins of the widest screens.
        addBackground(*this, picture("bonusbonusbg.jpg"));
        view().addImage(picture("bonusbonuscard.png"), {.size = fullPageSize, .at = centre()});
    }

private:
    void didShow() override {
        scenes().remove(resultsScene);
        if (const auto channel = audio().freeChannel()) audio().play(jingle_, *channel);
        visit().after(23s, [this] { scenes().open(resultsScene); });
    }

    Sound jingle_;
};

} // namespace

SceneFactory bonusCard() {
    return sceneOf<BonusCard>();
}

} // namespace pellumire::skyletters
