/*
 * Puts the cast on stage and runs it by the clock. The constructor makes a sprite for each role
 * and keeps it with its cues; for each second that the clock calls, runCues() picks the matching
 * cues and perform() applies them. Pausing has to stop the clock, the running moves and the
 * sprites alike, or they would drift apart.
 */
#include "shell/stage_show.h"

#include "ui/background.h"

namespace pellumire::shell {

StageShow::StageShow(AppScene& menu, Group& backstage)
    : animationBlock_(menu.life()), clock_(
                                        menu.life(), [&menu](int second) { menu.settings().recordNumSeconds = second; },
                                        [this](int second) { runCues(second); }) {
    addBackground(menu, "assets/images/bgstage2OL.png");
    for (const Role& role : stageCast(menu.app().engine.content(), menu.random())) {
        Group& layer = role.behindStageFront ? backstage : menu.view();
        const auto sprite = layer.addSprite(role.sheet, role.sequences, role.look);
        // The second is read when the sequence ends, not now, so the pig gets the right answer
        // both before and after the wig has landed.
        if (const auto next = role.afterSequence) {
            sprite->onSequenceEnd([this, sprite, next] { sprite->play(next(clock_.second())); });
        }
        performers_.push_back({sprite, role.cues});
    }
}

void StageShow::pause() {
    clock_.pause();
    animationBlock_.pause();
    for (const Performer& performer : performers_) performer.sprite->pause();
}

void StageShow::resume() {
    clock_.resume();
    animationBlock_.resume();
    for (const Performer& performer : performers_) performer.sprite->play();
}

void StageShow::runCues(int second) {
    for (const Performer& performer : performers_) {
        for (const Cue& cue : performer.cues) {
            if (cue.second == second) perform(performer.sprite, cue);
        }
    }
}

// The order matters: a move starts from where the sprite is, so place has to be set first, as when
// the monkey is put back into hiding at 22 and then rises.
void StageShow::perform(const Ref<Sprite>& sprite, const Cue& cue) {
    if (cue.place) sprite->position = *cue.place;
    if (cue.scale) sprite->setScale(*cue.scale);
    if (cue.visible) sprite->visible = *cue.visible;
    if (!cue.start.empty()) sprite->play(cue.start);
    if (!cue.select.empty()) sprite->setSequence(cue.select);
    if (cue.moveTo) animationBlock_.animate(sprite, {.time = cue.over, .to = cue.moveTo});
}

} // namespace pellumire::shell
