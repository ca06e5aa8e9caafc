/*
 * Puts an eye button in the bar and a row of three animals on the page, and lets the one show or
 * hide the other. Whether the animals' group is visible is the only state; setShown changes it
 * together with the eye's face, so the two cannot disagree.
 */
#include "vowelbooks/letter_pictures.h"

namespace pellumire::vowelbooks {
namespace {

constexpr Size eyeSize{88, 88};

const char* eyePicture(bool open) {
    return open ? "assets/images/eyeopen.png" : "assets/images/eyeclosed.png";
}

} // namespace

LetterPictures::LetterPictures(AppScene& scene, Group& bar, Group& page, float shift)
    : eye_(bar.addGroup({.at = {scene.centre().x - 100, scene.corner().y}})),
      eyeFace_(eye_->addImage(eyePicture(false), {.size = eyeSize, .alpha = 0.85F})),
      pictures_(page.addGroup({.at = scene.centre() - Vec{shift, 0}})) {
    // One picture for each letter of a word, from left to right. They start with a blank letter's
    // picture and get their real ones from setWord.
    for (const float x : {180.F, 305.F, 430.F}) {
        animals_.push_back(
            pictures_->addImage(Letter{}.picturePath(), {.size = {580, 532}, .at = {x, 15}, .scale = 0.25F}));
    }
    const auto glow = eye_->addImage("assets/images/eyeglow.png", {.size = eyeSize, .blend = Blend::additive});
    wireButton(scene, eyeFace_, {glow, Feedback::glow},
               {.trigger = Trigger::tap, .sound = ButtonSound::click, .exclusive = false, .onPress = [this] {
                    // Uses this, so the object has to stay where it was built; that is why it
                    // cannot be copied.
                    setShown(!pictures_->visible);
                }});
}

void LetterPictures::setWord(const std::string& word) const {
    // at() throws if the word has fewer letters than there are pictures; letters beyond the third
    // are ignored.
    for (std::size_t i = 0; i < animals_.size(); ++i) animals_[i]->setPicture(Letter::of(word.at(i)).picturePath());
}

void LetterPictures::reset(bool offered) const {
    eye_->visible = offered;
    setShown(false);
}

void LetterPictures::setShown(bool shown) const {
    pictures_->visible = shown;
    eyeFace_->setPicture(eyePicture(shown));
}

} // namespace pellumire::vowelbooks
