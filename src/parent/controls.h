#pragma once

// What the parents' settings and the hidden test menu are made of.

#include "ui/button.h"

namespace pellumire::parent {

inline constexpr Size radioSize{88, 88};

struct Choice {
    /// Names the switch on the console.
    std::string id;
    std::string caption;
    /// From the centre of the screen.
    Vec at;
    bool on = false;
    /// Runs at every release, also when the switch was on already.
    std::function<void()> action;
};

struct Captions {
    float size = 50;
    /// How far above its switch each one stands.
    float rise = 48;
};

/// Switches of which one turns the others off, each under its caption.
void addRadioRow(AppScene& scene, const std::vector<Choice>& choices, Captions captions = {});

/// Black, and starting at a place that is measured from the centre of the screen.
void addRowLabel(AppScene& scene, const std::string& label, float size, Vec start);

struct GreyButtonDef {
    std::string label;
    float labelSize = 50;
    Size size{180, 70};
    /// From the centre of the screen.
    Vec at;
};

void addGreyButton(AppScene& scene, const GreyButtonDef& def, Press press);
/// It stands where other scenes have their back button.
void addDoneButton(AppScene& scene, std::function<void()> action);

} // namespace pellumire::parent
