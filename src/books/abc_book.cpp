/*
 * Builds what the ABC book's activities share: the animals, the area that speaks an animal's name,
 * and the helpers that end a page. The constructor loads the animals of all the letters at once,
 * so a page change only switches their visibility and has the derived class refill activity_
 * through setUpActivity(). After a match, an activity calls moveOn() to end the level or book or
 * to turn the page.
 */
#include "books/abc_book.h"

#include "ui/loose_letter.h"

namespace pellumire::books {
namespace {

constexpr Letter fox = Letter::of('x');
constexpr HitAreaDef largePictureArea{.size = {500, 500}, .at = {420, 300}};

BookFrameDef frameFor(const AbcBookDef& def) {
    // Letters that come at random get no page selector, only the arrows.
    if (!def.inOrder) return {.book = abcBook, .arrows = Trigger::press};
    const PageSelectorDef selector{.thumbnail = [](int page) { return Letter{page}.picturePath(); },
                                   .thumbnailLook = {.size = {980, 892}, .scale = 0.145F},
                                   .scrollWidth = 6100,
                                   .highlight = def.cardHighlight,
                                   .absentIsDone = def.level == bookLevelCount};
    return {.book = abcBook,
            .selector = selector,
            .selectorIconAlpha = 0.85F,
            .alwaysSwipes = def.alwaysSwipes,
            .turnRestoresArrows = true};
}

Ref<Node> addAnimal(Group& parent, Letter letter, const AbcBookDef& def) {
    if (letter != fox)
        return parent.addImage(letter.picturePath(),
                               {.size = {580, 532}, .at = def.pictureAt, .scale = def.pictureScale});
    const auto sprite =
        parent.addSprite({"assets/images/foxsprite.png", {490, 446}}, {{.name = "wiggle", .count = 2, .time = 250ms}},
                         {.at = def.foxAt, .scale = def.foxScale});
    // Called once, when the book is built, and not again when the fox's page is turned to.
    sprite->play();
    return sprite;
}

} // namespace

AbcBook::AbcBook(App& app, const AbcBookDef& def) : BookFrame(app, frameFor(def)), level_(def.level) {
    markBuilt(tracking().*def.exists);
    app.engine.touches().setDoubleTapInterval(250ms);
    const auto pictures = pageLayer().addGroup({.at = centre()});
    for (int index = 1; index <= letterCount; ++index) {
        animals_[index] = {addAnimal(*pictures, {index}, def), audio().load(Letter{index}.animalNamePath())};
    }
    // A given area is measured from the centre and has to be shifted; largePictureArea is used as
    // it stands.
    const HitAreaDef area =
        def.pictureArea ? HitAreaDef{def.pictureArea->size, centre() + def.pictureArea->at} : largePictureArea;
    addPictureArea(area, def.pictureSpeaksOn, [this] { return animalSound(); });
    // Only the group is made here: setUpActivity() belongs to the derived class, which is not yet
    // built while this constructor runs.
    activity_ = pageLayer().addGroup();
}

void AbcBook::layOutPage() {
    for (int index = 1; index <= letterCount; ++index) animals_[index].picture->visible = index == page();
    // Without this, the nodes of earlier pages would pile up beside the new ones.
    activity_->removeChildren();
    setUpActivity(*activity_);
}

void AbcBook::sayAnimalAfter(Duration delay, Channel channel) {
    pageTimers.after(delay, [this, channel] { audio().play(animalSound(), channel); });
}

void AbcBook::moveOn() {
    // A true result means that the level or book has ended, so the page must not turn as well.
    if (!endLevelOrBook()) pageTimers.after(2500ms, [this] { turnPageForward(); });
}

void AbcBook::celebrate(bool allBooksDone) {
    if (!allBooksDone) return showEndCardSoon();
    // Not among the page's timers: turning a page must not keep the child from the trophy.
    visit().after(3000ms, [this] { levelCompleteTrophy(); });
}

std::vector<Vec> letterSpots(AppScene& scene, int count) {
    // These offsets all lie left of the centre, which the loop then adds: -280 becomes centre().x
    // - 280.
    auto spots = scatter(scene.random(), count, {-280, -330, -380, -420}, {100, 20, -75, -200});
    for (Vec& spot : spots) spot += scene.centre();
    return spots;
}

void addTargetBox(Group& layer, Size size, Vec at) {
    layer.addRectangle({.size = size,
                        .at = at,
                        .radius = 10,
                        .fill = palette::olive.faded(0.1F),
                        .border = palette::olive.faded(0.5F),
                        .borderWidth = 6});
}

} // namespace pellumire::books
