/*
 * Builds three questions inside one touch-blocking group and shows one of them at a time. A reset
 * passes through two questions, and the website through one. The second reset question differs
 * from the others: its "Do it" button merely hides the question, while a hit area above it follows
 * the finger and runs the reset callback at the lift. resetHeld_ is true from that touch until the
 * lift or until abandonReset() is called from outside.
 */
#include "parent/confirmations.h"

#include <utility>

namespace pellumire::parent {
namespace {

// Low enough that the two "Do it" buttons do not overlap: a double tap must not answer both questions.
constexpr Size buttonSize{170, 70};
constexpr float yesX = -100;
constexpr float cancelX = 100;

} // namespace

Confirmations::Confirmations(AppScene& scene, std::function<void()> reset)
    : scene_(scene), reset_(std::move(reset)), dialogs_(addTouchBlocker(scene)) {
    // The callback reads secondReset_ when it is pressed, so it may be set up before that question
    // exists.
    firstReset_ = add({.text = "Are you sure?  This will erase all your saved data and progress.", .yes = "Do it"},
                      [this] { show(secondReset_); });
    addSecondReset();
    website_ = add({.text = "Are you sure?  This will suspend the app and take you to our website.", .yes = "Let's Go"},
                   [this] {
                       close();
                       scene_.app().engine.host().openUrl(PELLUMIRE_WEBSITE);
                   });
}

Ref<Group> Confirmations::add(const Question& question, std::function<void()> onYes) {
    auto group = dialogs_->addGroup();
    addPanel(*group, question.panel);
    group->addText(question.text, question.look);
    addBoxButton(scene_, *group, {.label = question.yes, .size = buttonSize, .at = {yesX, question.buttonsY}},
                 {.action = std::move(onYes)});
    addBoxButton(scene_, *group,
                 {.label = "Cancel", .size = buttonSize, .at = {cancelX, question.buttonsY}, .fill = palette::red},
                 {.action = [this] { close(); }});
    return group;
}

void Confirmations::addSecondReset() {
    // The first "Do it" is centred at y 100 and is 70 high, so it covers 65 to 135. This one, at
    // 180, covers 145 to 215, which leaves a gap of 10.
    const Question question{
        .text = "You are about to erase all saved data and progress, as if you just installed the app.  This is good "
                "to do only if you want your child to start over or want to let a new user start from the beginning. "
                "Is this what you really want to do?",
        .yes = "Do it",
        .panel = {.fill = Color::grey(0.9F), .border = white},
        .look = {.size = 42, .at = {0, -50}, .color = palette::red, .box = {680, 0}, .align = Align::centre},
        .buttonsY = 180};
    // Hides the question but leaves the blocker up, so the menu beneath stays out of reach until
    // the finger lifts.
    secondReset_ = add(question, [this] { secondReset_->hide(); });

    // The reset waits for the finger to lift, wherever that is. This area lies over "Do it" and follows the finger.
    const auto grip = secondReset_->addHitArea({.size = buttonSize, .at = {yesX, question.buttonsY}});
    grip->onTouch([this, grip](const Touch& touch) {
        if (touch.began()) {
            // Another exclusive action is under way, so this touch does not start a reset.
            if (scene_.pendingExclusiveAction.active()) return true;
            grip->takeFocus(touch);
            resetHeld_ = true;
            return false;
        }
        if (touch.over() && grip->hasFocus(touch)) {
            // Close and clear the flag before the callback runs: the settings menu's callback
            // removes the scene that owns this object. A touch that is over without having ended
            // closes the dialog and erases nothing.
            abandonReset();
            if (touch.ended()) reset_();
        }
        return true;
    });
}

void Confirmations::abandonReset() {
    // The exchange clears the flag as it reads it, so a second call does nothing, and a question
    // without a held reset stays open.
    if (std::exchange(resetHeld_, false)) close();
}

void Confirmations::show(const Ref<Group>& question) {
    for (const auto& each : {firstReset_, secondReset_, website_}) each->visible = each == question;
    dialogs_->show();
    // The settings menu creates this object before its constructor adds the background and
    // buttons, so the dialog has to be raised above them.
    dialogs_->toFront();
}

} // namespace pellumire::parent
