#pragma once

#include "app/app_scene.h"
#include "ui/palette.h"

namespace pellumire {

/// How a button's hidden highlight answers a press.
enum class Feedback {
    /// Appears at once and fades out.
    glow,
    /// Fades in and vanishes.
    shade,
    /// Appears at once and vanishes.
    flash,
};

enum class Trigger {
    /// The feedback starts when the finger comes down, and the action follows it.
    press,
    /// The feedback starts when a finger lifts, and the action follows it.
    release,
    /// The feedback starts when the finger comes down; the action runs when a finger lifts.
    pressThenRelease,
    /// The feedback starts at a tap, and the action follows it.
    tap,
};

enum class ButtonSound {
    /// `menuchange` on the button channel.
    swish,
    /// `buttonclick` on the effect channel.
    click,
    none,
};

/// What a button does.
struct Press {
    Trigger trigger = Trigger::press;
    ButtonSound sound = ButtonSound::swish;
    /// How long the feedback takes.
    Duration time = 100ms;
    /// From the start of the feedback to the action, where the action does not wait for the feedback to end.
    std::optional<Duration> actionDelay;
    /// The action leaves the scene, starts a run or answers a dialog. Small children tap twice, so while it is
    /// pending every exclusive button of the scene ignores presses.
    bool exclusive = true;
    /// Asked at each touch, if given; a button that is not enabled lets the touch through.
    std::function<bool()> enabled;
    /// Runs as the feedback starts, before the sound.
    std::function<void()> onPress;
    /// Dropped if the scene hides first.
    std::function<void()> action;
};

/// Shows a highlight for a moment. It ends hidden, at its own opacity, even if the scene hides meanwhile.
class Highlight {
public:
    Highlight(const Ref<Node>& node, Feedback feedback);
    void play(AppScene& scene, Duration time);

private:
    Ref<Node> node_;
    Feedback feedback_;
    float fullAlpha_;
    Handle running_;
};

/// Makes any node a button.
void wireButton(AppScene& scene, const Ref<Node>& target, const Highlight& highlight, Press press);

/// A button's parts lie around the origin of its group, so hiding or moving the group does so to them all.
struct Button {
    Ref<Group> group;
    /// What takes the touches.
    Ref<Node> face;

    void show() const { group->show(); }
    void hide() const { group->hide(); }
};

struct GlowButtonDef {
    std::string picture;
    std::string glow;
    Size size{88, 88};
    Vec at;
    Blend blend = Blend::additive;
};

/// A picture with a glow of its own size.
Button addGlowButton(AppScene& scene, Group& parent, const GlowButtonDef& def, Press press);
/// The round button in the bottom left corner.
Button addBackButton(AppScene& scene, Group& parent, Press press);

struct BoxButtonDef {
    std::string label;
    float labelSize = 45;
    Size size{150, 100};
    Vec at;
    float radius = 8;
    Color fill = palette::green;
    Color border = white;
    float borderWidth = 3;
    /// The opacity of the dark shade that a press brings up.
    float shade = 0.6F;
    Feedback feedback = Feedback::shade;
};

/// A rounded box with a white label.
Button addBoxButton(AppScene& scene, Group& parent, const BoxButtonDef& def, Press press);

} // namespace pellumire
