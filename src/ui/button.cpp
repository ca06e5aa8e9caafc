/*
 * Turns nodes into buttons. wireButton puts the scene, the highlight and the press into one shared
 * Wiring, which the node's handlers hold on to. Each touch or tap is checked against the enabled
 * test and the scene's pending exclusive action before it gives feedback and runs or schedules the
 * action. The add functions build a group of pictures or boxes and wire its face.
 */
#include "ui/button.h"

namespace pellumire {
namespace {

/// The behaviour of one button, kept alive by its node's handlers.
class Wiring {
public:
    Wiring(AppScene& scene, Highlight highlight, Press press)
        : scene_(scene), highlight_(std::move(highlight)), press_(std::move(press)) {}

    bool touch(const Touch& touch) {
        if (press_.enabled && !press_.enabled()) return false;
        // A blocked button still claims the touch, unlike a disabled one, which lets it through.
        if (blocked()) return true;
        const Trigger trigger = press_.trigger;
        if ((trigger == Trigger::press && touch.began()) || (trigger == Trigger::release && touch.ended())) fire();
        if (trigger == Trigger::pressThenRelease && touch.began()) giveFeedback();
        // Runs at once, without the timer in fire, so this trigger obeys a pending exclusive
        // action but never sets one.
        if (trigger == Trigger::pressThenRelease && touch.ended() && press_.action) press_.action();
        return true;
    }

    void tap() {
        if ((!press_.enabled || press_.enabled()) && !blocked()) fire();
    }

private:
    bool blocked() const { return press_.exclusive && scene_.pendingExclusiveAction.active(); }

    void fire() {
        giveFeedback();
        // Without a delay of its own the action waits as long as the feedback: 100 ms by default.
        // The timer belongs to the visit, so hiding the scene drops it.
        const Handle action = scene_.visit().after(press_.actionDelay.value_or(press_.time), press_.action);
        if (press_.exclusive) scene_.pendingExclusiveAction = action;
    }

    void giveFeedback() {
        // Comes before the sounds, so an onPress that stops channels does not cut off the button's
        // own sound.
        if (press_.onPress) press_.onPress();
        if (press_.sound == ButtonSound::swish) scene_.audio().play(scene_.sfx().menuchange, channel::button);
        if (press_.sound == ButtonSound::click) scene_.audio().play(scene_.sfx().buttonclick, channel::effect);
        highlight_.play(scene_, press_.time);
    }

    AppScene& scene_;
    Highlight highlight_;
    Press press_;
};

} // namespace

Highlight::Highlight(const Ref<Node>& node, Feedback feedback)
    : node_(node), feedback_(feedback), fullAlpha_(node->alpha) {
    node->hide();
}

void Highlight::play(AppScene& scene, Duration time) {
    // A press during a running highlight starts it over from its first opacity.
    running_.cancel();
    node_->show();
    node_->alpha = feedback_ == Feedback::shade ? 0 : fullAlpha_;
    // Copies the node and the opacity, so putting the highlight away does not depend on this
    // object.
    const auto putAway = [node = node_, alpha = fullAlpha_] {
        node->hide();
        node->alpha = alpha;
    };
    // Runs in the scene's life and not in the visit, so it also finishes after the scene hides. A
    // glow goes from full to 0 and a shade from 0 to full; a flash stays at full, so its animation
    // only measures the time.
    running_ = scene.life().animate(
        node_, {.time = time, .alpha = feedback_ == Feedback::glow ? 0 : fullAlpha_, .then = putAway});
}

void wireButton(AppScene& scene, const Ref<Node>& target, const Highlight& highlight, Press press) {
    // Read before press is moved into the wiring.
    const bool byTap = press.trigger == Trigger::tap;
    const auto wiring = std::make_shared<Wiring>(scene, highlight, std::move(press));
    // Attached for tap buttons too: there it starts nothing, but still claims the touch when the
    // button is enabled.
    target->onTouch([wiring](const Touch& touch) { return wiring->touch(touch); });
    if (byTap) target->onTap([wiring](Tap) { wiring->tap(); });
}

Button addGlowButton(AppScene& scene, Group& parent, const GlowButtonDef& def, Press press) {
    const auto group = parent.addGroup({.at = def.at});
    const auto face = group->addImage(def.picture, {.size = def.size});
    const auto glow = group->addImage(def.glow, {.size = def.size, .blend = def.blend});
    wireButton(scene, face, {glow, Feedback::glow}, std::move(press));
    return {group, face};
}

Button addBackButton(AppScene& scene, Group& parent, Press press) {
    return addGlowButton(
        scene, parent,
        {.picture = "assets/images/backbutton.png", .glow = "assets/images/backbuttonglow.png", .at = scene.corner()},
        std::move(press));
}

Button addBoxButton(AppScene& scene, Group& parent, const BoxButtonDef& def, Press press) {
    const auto group = parent.addGroup({.at = def.at});
    RectangleDef box{
        .size = def.size, .radius = def.radius, .fill = def.fill, .border = def.border, .borderWidth = def.borderWidth};
    const auto face = group->addRectangle(box);
    // Only the fill changes, so the shade keeps the size, corners and border of the face it
    // covers.
    box.fill = Color::grey(0.1F, def.shade);
    const auto shade = group->addRectangle(box);
    // Added after the shade, so a press darkens the box and not its label.
    group->addText(def.label, {.size = def.labelSize, .align = Align::centre});
    wireButton(scene, face, {shade, def.feedback}, std::move(press));
    return {group, face};
}

} // namespace pellumire
