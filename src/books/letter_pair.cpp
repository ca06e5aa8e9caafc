/*
 * Shows a letter in both cases and answers taps: the first starts a 300 ms wait for the letter's
 * sound, and a further tap cancels that wait and plays the name.
 */
#include "books/letter_pair.h"

namespace pellumire::books {

std::string letterPairText(Letter letter) {
    const bool padded = letter == Letter::of('v') || letter >= Letter::of('y');
    return letter.upper() + "`" + letter.lower() + (padded ? "`" : "");
}

Ref<Text> addLetterPair(AppScene& scene, Group& layer, Vec at, const std::function<Letter()>& currentLetter) {
    auto pair = layer.addText(letterPairText(currentLetter()), {.size = letterPairSize, .at = at, .color = black});
    const auto saySound = [&scene, currentLetter] {
        scene.audio().play(scene.sfx().alphasound(currentLetter()), channel::letterSound);
    };
    // The handle sits behind a pointer because captures are const here, and one tap must cancel
    // what an earlier one scheduled.
    pair->onTap([&scene, currentLetter, saySound, singleTap = std::make_shared<Handle>()](Tap tap) {
        if (tap.count == 1) {
            *singleTap = scene.visit().after(300ms, saySound);
        } else {
            singleTap->cancel();
            scene.audio().play(scene.sfx().alphaname(currentLetter()), channel::letterName);
        }
    });
    return pair;
}

} // namespace pellumire::books
