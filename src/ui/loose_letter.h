#pragma once

#include "app/app_scene.h"

namespace pellumire {

class LooseLetter;

struct LooseLetterDef {
    Letter letter;
    /// The letter as it is written.
    std::string text;
    float size = 120;
    Color color;
    Vec at;
    /// A narrow letter can be taken anywhere in this area.
    Size grip{76, 105};
    /// It is told where the finger lifted. A letter that it does nothing with stays there.
    std::function<void(LooseLetter&, Vec finger)> onDrop;
    /// Asked at each touch, if given; a letter that is not enabled lets the touch through.
    std::function<bool()> enabled;
};

/// A letter that says its sound when it is picked up, and follows the finger that took it.
class LooseLetter {
public:
    /// It lives as long as its node; `motions` owns its slides.
    static LooseLetter& add(AppScene& scene, Group& parent, Scope& motions, LooseLetterDef def);

    LooseLetter(AppScene& scene, Group& parent, Scope& motions, LooseLetterDef def);

    Letter letter() const { return def_.letter; }
    const Ref<Group>& node() const { return node_; }
    Vec home() const { return def_.at; }
    /// Where it lay when it was taken; if it was caught sliding, where it was going.
    Vec pickUpSpot() const { return pickUpSpot_; }

    /// By default after a moment's pause, so that the child sees where it was dropped.
    void slideTo(Vec place, Duration time = 250ms, Duration delay = 200ms);
    /// Turns it green and leaves it there for good; it still says its sound.
    void settleAt(Vec place);

private:
    bool touch(const Touch& touch);
    void stayWithinReach() const;

    AppScene& scene_;
    Scope& motions_;
    LooseLetterDef def_;
    Ref<Group> node_;
    Ref<Text> text_;
    Handle slide_;
    /// The last finger to take the letter is the one that it follows.
    FingerId finger_ = 0;
    Vec fromFinger_;
    Vec pickUpSpot_;
    bool settled_ = false;
};

/// So many places, no two in one column or one row.
std::vector<Vec> scatter(Random& random, int count, std::vector<float> columns, std::vector<float> rows);

struct BounceDef {
    Duration delay{};
    float growBy = 1.1F;
    float restingScale = 1;
    std::function<void()> atPeak;
    std::function<void()> atRest;
};

/// A letter's little leap for joy: it swells and settles again.
void bounce(Scope& motions, const Ref<Node>& node, const BounceDef& def);

} // namespace pellumire
