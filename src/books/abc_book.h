#pragma once

#include "ui/book_frame.h"

namespace pellumire::books {

/// How one of the ABC book's four activities sets up the frame. Places are from the centre of the content area.
struct AbcBookDef {
    int level = 1;
    bool Tracking::*exists = nullptr;
    Vec pictureAt;
    float pictureScale = 1;
    Vec foxAt;
    float foxScale = 1;
    /// Without one, the large area over a full-size animal.
    std::optional<HitAreaDef> pictureArea;
    TouchPhase pictureSpeaksOn = TouchPhase::began;
    /// False when the letters come at random.
    bool inOrder = true;
    Duration cardHighlight = 100ms;
    bool alwaysSwipes = false;
};

/// The ABC book: a page for each letter, with its animal. Each book level plays it as an activity of its own.
class AbcBook : public BookFrame {
protected:
    AbcBook(App& app, const AbcBookDef& def);

    /// Builds the activity's part of the current page in an empty group.
    virtual void setUpActivity(Group& layer) = 0;

    int level() const final { return level_; }
    Letter letter() const { return {page()}; }
    const Sound& animalSound() const { return animals_[page()].name; }
    void sayAnimalAfter(Duration delay, Channel channel);
    /// The ding of a letter that has been put in its place.
    void playMatchSound() const { audio().play(matchSound_, channel::effect); }
    void sayLetterSound() const { audio().play(sfx().alphasound(letter()), channel::letterSound); }
    /// After a match: ends the level or the book, or else turns the page in a while.
    void moveOn();

    void didShow() override { enterBook(); }
    void celebrate(bool allBooksDone) override;

private:
    struct Animal {
        Ref<Node> picture;
        Sound name;
    };

    void layOutPage() final;

    int level_;
    Numbered<Animal> animals_{letterCount};
    Ref<Group> activity_;
    Sound matchSound_ = audio().load("assets/audio/soundefx/678DingShorter.mp3");
};

/// So many places left of the picture, for letters to start from.
std::vector<Vec> letterSpots(AppScene& scene, int count);
/// The faint box that a letter is dropped into.
void addTargetBox(Group& layer, Size size, Vec at);

} // namespace pellumire::books
