/*
 * Shows a book's pages as a sideways strip of cards and reports the one that is tapped. Opening
 * builds the cards from the book's record and scrolls to the current page; closing hides and
 * empties the strip. Each card's frame tells a tap from a drag: a drag goes to the strip, a tap
 * goes through choose to the callback, after the highlight if there is one.
 */
#include "ui/page_selector.h"

#include "ui/background.h"

#include <cmath>

namespace pellumire {
namespace {

constexpr Size cardSize{200, 200};
constexpr float firstCard = 520;
constexpr float cardSpacing = 208;
constexpr float dragThreshold = 10;
constexpr Color doneInk{0.333F, 0.42F, 0.184F, 0.9F};
constexpr Color notDoneInk{0.604F, 0.804F, 0.196F, 0.9F};
// On a done card the captions stand partly over the page's picture. An edge of the frame's white keeps them as
// easy to read there as on the frame.
constexpr float doneEdge = 4;

/// Wider than the screen, and clear of the bottom bar.
Rect stripArea(const MyDataG& device) {
    const float left = device.bbposX - 220;
    return {left, 0, left + 1.4F * device.deviceW, 0.85F * device.deviceH};
}

} // namespace

// The cover joins the group before the strip does, so that the cards lie over it. That order comes
// from the order in which the members are declared.
PageSelector::PageSelector(AppScene& scene, PageSelectorDef def, std::function<void(int)> onChoice)
    : scene_(scene), def_(std::move(def)), onChoice_(std::move(onChoice)),
      group_(scene.view().addGroup({.visible = false})),
      cover_(group_->addImage("assets/images/bgwhite2.jpg", {.size = backgroundSize, .at = scene.centre()})),
      strip_(*group_, scene.visit(), stripArea(scene.mydataG())) {
    // The lower limit is negative: on a device 1000 wide the area is 1400, and a scrollWidth of
    // 4200 lets the content shift from -2800 to 0.
    strip_.setLimits(stripArea(scene.mydataG()).size().width - def_.scrollWidth, 0);
}

void PageSelector::open(const BookRecord& book, int level, bool covering) {
    group_->show();
    cover_->visible = covering;
    const auto& pages = book.levels[level].page;
    for (int page = 1; page <= pages.count(); ++page) {
        const Flag complete = pages[page].complete;
        // Three cases: a flag that is absent follows the definition, and one that is present
        // counts as done only if it is true.
        addCard(page, level, complete.absent() ? def_.absentIsDone : complete == true);
    }
    // The target falls by one cardSpacing per page, which offsets the step in addCard. Page 3's
    // card lies at 520 + 416 = 936, and its target is 416 lower than page 1's, so the saved card
    // comes to the same spot whatever its number, as far as the limits allow.
    strip_.scrollTo(scene_.centre().x - 370 - cardSpacing * static_cast<float>(book.currentPage - 1), 800ms);
}

void PageSelector::close() {
    group_->hide();
    // open adds a full set of cards each time, so without this the next opening would add a second
    // set to the first.
    strip_.content().removeChildren();
}

void PageSelector::addCard(int page, int level, bool done) {
    const auto card =
        strip_.content().addGroup({.at = {firstCard + cardSpacing * static_cast<float>(page - 1), scene_.centre().y}});
    const auto frame =
        card->addImage(done ? "assets/images/pageselectorframewhite.png" : "assets/images/pageselectorquestion.png",
                       {.size = cardSize});
    if (done) card->addImage(def_.thumbnail(page), def_.thumbnailLook);
    const auto caption = [&](const std::string& text, float y) {
        card->addText(text, {.size = 50,
                             .at = {0, y},
                             .color = done ? doneInk : notDoneInk,
                             .outlineWidth = done ? doneEdge : 0,
                             .outline = white});
    };
    caption("Level " + std::to_string(level), 75);
    caption("Page " + std::to_string(page), -75);
    Highlight highlight{card->addImage("assets/images/pageselector.png", {.size = cardSize}), Feedback::glow};

    // The handler keeps its own copy of the highlight, and is mutable because choose plays it
    // through a plain reference.
    frame->onTouch([this, page, frame, highlight](const Touch& touch) mutable {
        const Vec travel = touch.position - touch.start;
        if (touch.began()) frame->takeFocus(touch);
        // The larger of the two distances counts: 8 across and 6 up is still a tap, 12 across is a
        // drag. Once the strip has the touch, the focus test below keeps the lift from choosing a
        // page.
        if (touch.moved() && std::max(std::abs(travel.x), std::abs(travel.y)) > dragThreshold) strip_.takeTouch(touch);
        if (touch.ended() && frame->hasFocus(touch)) choose(page, highlight);
        return true;
    });
}

void PageSelector::choose(int page, Highlight& highlight) {
    // While a choice is waiting out its highlight, or another exclusive action is pending in the
    // scene, further taps are dropped without a sound.
    if (scene_.pendingExclusiveAction.active()) return;
    scene_.audio().play(scene_.sfx().buttonclick, channel::effect);
    // With no highlight the callback runs at once, inside the touch, and nothing is left pending.
    if (def_.highlight == Duration::zero()) return onChoice_(page);
    highlight.play(scene_, def_.highlight);
    scene_.pendingExclusiveAction = scene_.visit().after(def_.highlight, [this, page] { onChoice_(page); });
}

} // namespace pellumire
