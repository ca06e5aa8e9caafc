/*
 * Grants a menu's due trophies one at a time. The first due one that check finds is saved, spun in
 * to the jingles and followed by an overlay. Closing the overlay runs resumeScene, which clears up
 * and then opens the trophy case or checks again, so awards chain until nothing is due.
 */
#include "trophies/award.h"

#include "trophies/bob.h"

namespace pellumire {

bool Award::check() {
    for (const Trophy trophy : def_.checkOrder) {
        if (!isDue(trophy, menu_.settings())) continue;
        grant(trophy);
        return true;
    }
    if (!def_.nothingDueLine.empty()) menu_.log(def_.nothingDueLine);
    return false;
}

void Award::grant(Trophy trophy) {
    // Saved before the show, so leaving in mid-award does not lose the trophy.
    menu_.settings().trophies[numberOf(trophy)].status = true;
    menu_.save();
    for (const auto& control : def_.controls) control->hide();
    if (def_.onGrant) def_.onGrant(trophy);
    spinIn(trophy);

    // The second jingle follows only if the first was not cut short.
    trophyTransition_.play(menu_.audio().load(def_.firstJingle), channel::speech, [this](SoundEnd end) {
        if (end == SoundEnd::playedOut) menu_.audio().play(menu_.audio().load(def_.secondJingle), channel::celebration);
    });
    // No button may act behind the overlay, whether it was pressed a moment ago or is pressed now.
    menu_.pendingExclusiveAction.cancel();
    menu_.pendingExclusiveAction = trophyTransition_.after(50ms, [this] {
        menu_.scenes().showOverlay("trophywinner", {.fade = 400ms, .onClose = [this](bool) { resumeScene(); }});
    });
}

void Award::spinIn(Trophy trophy) {
    const Vec centre = menu_.centre();
    picture_ = menu_.view().addImage(awardPicturePath(trophy),
                                     {.size = awardPictureSize(trophy), .at = centre, .scale = 0.25F});
    const auto settle = [this, centre] { bob(trophyTransition_, picture_, centre.y); };
    // Four turns in 2.5 s; the picture is full size after the first second and bobs once the spin
    // ends.
    trophyTransition_.animate(picture_, {.time = 2500ms, .rotation = 1440, .then = settle});
    trophyTransition_.animate(picture_, {.time = 1000ms, .scale = 1});
}

void Award::clear() {
    // Stops the timers and motions before their picture goes.
    trophyTransition_.cancel();
    if (!picture_) return;
    picture_->remove();
    for (const auto& control : def_.controls) control->show();
}

void Award::resumeScene() {
    clear();
    if (Flag& goToTrophies = menu_.settings().goToTrophies; goToTrophies == true) {
        if (def_.clearsGoToTrophies) goToTrophies = false;
        menu_.scenes().open("trophies");
    } else if (def_.recheckDelay > Duration::zero()) {
        trophyTransition_.after(def_.recheckDelay, [this] { check(); });
    } else {
        check();
    }
}

} // namespace pellumire
