/*
 * Builds the rows, labels and grey buttons of the parents' pages directly in a scene's view.
 * Places come in measured from the screen centre, and each helper adds the centre itself.
 */
#include "parent/controls.h"

#include "engine/radio_group.h"

namespace pellumire::parent {

void addRadioRow(AppScene& scene, const std::vector<Choice>& choices, Captions captions) {
    RadioGroup radios{scene.view(), {.path = "assets/images/radiobuttonSheet.png", .frame = radioSize}};
    for (const Choice& choice : choices) {
        const Vec place = scene.centre() + choice.at;
        // The id is copied because the handler outlives the list of choices, which callers may
        // pass as a temporary. The scene is held by reference and must outlive its switches.
        const auto click = [&scene, id = choice.id](bool on) {
            scene.audio().play(scene.sfx().buttonclick, channel::effect);
            scene.log("Switch with ID '" + id + "' is on: " + (on ? "true" : "false"));
        };
        radios.add({.at = place, .on = choice.on, .onPress = click, .onRelease = choice.action});
        // y grows downwards, so subtracting the rise lifts the caption. With the default of 48, a
        // switch at y -155 has its caption at -203.
        scene.view().addText(choice.caption,
                             {.size = captions.size, .at = place - Vec{0, captions.rise}, .color = black});
    }
}

void addRowLabel(AppScene& scene, const std::string& label, float size, Vec start) {
    // The anchor puts the left edge of the text at the start, so labels of different lengths line
    // up.
    scene.view().addText(label, {.size = size, .at = scene.centre() + start, .color = black, .anchor = {0, 0.5F}});
}

void addGreyButton(AppScene& scene, const GreyButtonDef& def, Press press) {
    addBoxButton(scene, scene.view(),
                 {.label = def.label,
                  .labelSize = def.labelSize,
                  .size = def.size,
                  .at = scene.centre() + def.at,
                  .radius = 12,
                  .fill = Color::grey(0.35F, 0.8F),
                  .border = palette::lightGrey,
                  .shade = 0.8F},
                 std::move(press));
}

void addDoneButton(AppScene& scene, std::function<void()> action) {
    // addGreyButton() adds the centre back, so subtracting it here leaves the button at the corner
    // plus 30 to the right.
    addGreyButton(scene, {.label = "Done", .at = scene.corner() + Vec{30, 0} - scene.centre()},
                  {.action = std::move(action)});
}

} // namespace pellumire::parent
