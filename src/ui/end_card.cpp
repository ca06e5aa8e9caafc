/*
 * Slides a card with two buttons into view and parks it again when either is pressed; the group's
 * visibility is the one record of whether the card is down.
 */
#include "ui/end_card.h"

#include "ui/button.h"

namespace pellumire {
namespace {

constexpr Size cardSize{632, 236};
constexpr Vec parked{0, -800};
constexpr Vec shown{0, -100};

} // namespace

EndCard::EndCard(AppScene& scene, Duration pressTime, const std::function<void()>& onContinue,
                 const std::function<void()>& onMenu)
    : scene_(scene), group_(scene.view().addGroup({.at = scene.centre(), .visible = false})),
      card_(group_->addImage("assets/images/theEndCard.png", {.size = cardSize, .at = parked})) {
    addButton(1, -150, pressTime, onContinue);
    addButton(2, 150, pressTime, onMenu);
}

void EndCard::addButton(int number, float offset, Duration pressTime, const std::function<void()>& action) {
    const auto area = group_->addHitArea({.size = {200, 150}, .at = {offset, -50}});
    const auto glow = group_->addImage("assets/images/theEndCardbuttonglow" + std::to_string(number) + ".png",
                                       {.size = cardSize, .at = shown});
    const auto parkAndAct = [this, action] {
        // A button can be pressed while the card still slides. The slide is cancelled first, or it
        // would carry the parked card on towards its shown place.
        slide_.cancel();
        card_->position = parked;
        group_->hide();
        // Runs last, so that it finds isDown() false and may call slideIn() again.
        action();
    };
    wireButton(scene_, area, {glow, Feedback::glow},
               {.trigger = Trigger::release, .time = pressTime, .action = parkAndAct});
}

void EndCard::slideIn() {
    if (isDown()) return;
    group_->show();
    slide_ = scene_.life().animate(card_, {.time = 600ms, .to = shown});
}

} // namespace pellumire
