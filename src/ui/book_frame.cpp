/*
 * Runs the frame around a book's pages. Arrows, swipes, page cards and the end card all lead to
 * turnTo, which stops the old page, shows the new one and lets the book start it through the
 * arrive hook. What the bar shows is worked out in refreshBar from a few flags, so code that
 * changes a flag must refresh the bar afterwards. The end of a level runs from endLevelOrBook
 * either to the book's celebrate hook or to the end card.
 */
#include "ui/book_frame.h"

#include "app/book_progress.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

namespace pellumire {
namespace {

constexpr Duration barPress = 150ms;
constexpr float arrowOffset = 270;

} // namespace

// record() looks up the book in def_, which works here because def_ is declared, and so
// initialised, before page_.
BookFrame::BookFrame(App& app, BookFrameDef def) : AppScene(app), def_(std::move(def)), page_(record().currentPage) {
    app.setDebugMode();
    onSwipe(*this, *addBackground(*this, "assets/images/bgwhite2.jpg"),
            [this](Direction direction) { swipe(direction); });
    bar_ = view().addGroup();
    pageLayer_ = view().addGroup();

    // A back button that acts on the press is heard only as it leaves.
    const bool soundsLate = def_.back == Trigger::press;
    const auto leave = [this, soundsLate] {
        if (soundsLate) audio().play(sfx().menuchange, channel::button);
        scenes().open("bookmenu");
    };
    addBackButton(*this, *bar_,
                  {.trigger = def_.back,
                   .sound = soundsLate ? ButtonSound::none : ButtonSound::swish,
                   .time = barPress,
                   .action = leave});
    leftArrow_ = addArrow(Direction::back);
    rightArrow_ = addArrow(Direction::forward);
    selectorIcon_ = addGlowButton(
        *this, *bar_,
        {.picture = "assets/images/pageselectoricon.png",
         .glow = "assets/images/pageselectoriconglow.png",
         .at = {centre().x, corner().y}},
        {.trigger = Trigger::pressThenRelease, .sound = ButtonSound::click, .action = [this] { toggleSelector(); }});
    selectorIcon_.face->alpha = def_.selectorIconAlpha;

    const auto readOn = [this] {
        // Cleared before the turn, because the turn refreshes the bar and the bar stays hidden
        // while ended_ is set.
        ended_ = false;
        turnPageForward();
    };
    endCard_.emplace(*this, def_.endCardPress, readOn, [this] { turnAndLeave(); });
    if (def_.selector) selector_.emplace(*this, *def_.selector, [this](int page) { choosePageCard(page); });
}

Button BookFrame::addArrow(Direction direction) {
    const float side = direction == Direction::back ? -1 : 1;
    const auto group = bar_->addGroup({.at = {centre().x + side * arrowOffset, corner().y}});
    // One picture serves both arrows: back gets scale 1 and forward gets -1, which mirrors it.
    group->scale.x = -side;
    const auto face = group->addImage("assets/images/arrow1.png", {.size = {100, 100}});
    const auto glow = group->addImage("assets/images/arrow1glow.png", {.size = {128, 84}});
    wireButton(*this, face, {glow, Feedback::glow},
               {.trigger = def_.arrows,
                .sound = ButtonSound::none,
                .time = barPress,
                .exclusive = false,
                .action = [this, direction] {
                    turnPage({direction, true});
                }});
    return {group, face};
}

Ref<Shape> BookFrame::addPictureArea(const HitAreaDef& area, TouchPhase phase, std::function<Sound()> sound) {
    auto node = pageLayer_->addHitArea(area);
    node->onTouch([this, phase, sound = std::move(sound)](const Touch& touch) {
        // The sound is asked for at the touch, not when the area is made, so it can depend on the
        // page then showing.
        if (touch.phase == phase && !isOver()) audio().play(sound(), channel::speech);
        return false;
    });
    return node;
}

float BookFrame::overhang(float right) const {
    constexpr float margin = 6;
    // With a right edge of 500 and a screen that ends at 480, the result is 500 + 6 - 480 = 26.
    // Anything that fits with the margin gives 0.
    return std::max(right + margin - app().engine.content().visible().right, 0.F);
}

void BookFrame::enterBook() {
    if (record().currentPage == 1) return turnTo(1, {Direction::back});
    openPageSelector(true);
    showPage(page_);
}

void BookFrame::showPage(int page) {
    // Set first, since the layout and the bar both go by the current page.
    page_ = page;
    layOutPage();
    refreshBar();
}

int BookFrame::pageAfter(Direction direction) {
    // Wraps round at both ends. With 10 pages, forward from 10 gives (9 + 1) % 10 + 1 = 1, and
    // back from 1 gives (0 + 9) % 10 + 1 = 10. Adding the count less one, instead of subtracting
    // one, keeps the remainder from going negative.
    return (page_ - 1 + (direction == Direction::forward ? 1 : pageCount() - 1)) % pageCount() + 1;
}

void BookFrame::turnTo(int page, Turn turn) {
    // The old page's timers and sounds go before anything new starts; later on, this would also
    // cancel what arrive has begun.
    stopPageActivity();
    audio().play(sfx().arrowsound, channel::effect);
    if (def_.turnRestoresArrows) arrowsPutAway_ = false;
    showPage(page);
    arrive(turn);
    if (!selector_) return;
    record().currentPage = page;
    save();
}

void BookFrame::stopPageActivity() {
    pageTimers.cancel();
    bookTransition.cancel();
    // Relies on the channel numbers: whatever is numbered from gameMusic to letterName, both
    // included, falls silent at a turn.
    for (int number = static_cast<int>(channel::gameMusic); number <= static_cast<int>(channel::letterName); ++number) {
        audio().stop(Channel{number});
    }
}

bool BookFrame::offersArrow(Direction direction) const {
    // The last book level has arrows whatever the setting says. The first page offers none back
    // and the last none forward, although pageAfter would wrap.
    return (settings().showBookArrows == true || level() == bookLevelCount) && hasPage(direction);
}

void BookFrame::refreshBar() {
    bar_->visible = !ended_;
    // No arrow shows over a card that stays down, also from a visit before.
    const bool arrows = !arrowsPutAway_ && !endCard_->isDown();
    leftArrow_.group->visible = arrows && offersArrow(Direction::back);
    rightArrow_.group->visible = arrows && offersArrow(Direction::forward);
    selectorIcon_.group->visible = selector_ && !selector_->isCovering();
    refreshControls();
}

void BookFrame::swipe(Direction direction) {
    const bool swipes = selector_ && !selector_->isOpen() && (def_.alwaysSwipes || settings().fingerSwipe == true);
    if (swipes && hasPage(direction)) turnPage({direction});
}

void BookFrame::toggleSelector() {
    selector_->isOpen() ? closePageSelector() : openPageSelector(false);
}

// Needs a book that has a selector, whereas closePageSelector may be called without one.
void BookFrame::openPageSelector(bool covering) {
    selector_->open(record(), level(), covering);
    arrowsPutAway_ = true;
    refreshBar();
}

void BookFrame::closePageSelector() {
    if (selector_) selector_->close();
    arrowsPutAway_ = false;
    refreshBar();
}

void BookFrame::choosePageCard(int page) {
    closePageSelector();
    // Page 1 counts as a turn back, just as when enterBook opens it.
    turnTo(page, {page == 1 ? Direction::back : Direction::forward});
}

void BookFrame::completePage() {
    levelRecord().page[page_].complete = true;
    save();
}

bool BookFrame::endLevelOrBook() {
    // The level can finish on any page, whichever was the last to be done. Once it is recorded as
    // complete, only the book's last page brings the end card.
    if (allPagesDone(levelRecord()) && levelRecord().complete == false) {
        finishLevel();
    } else if (page_ == pageCount()) {
        showEndCardSoon();
    } else {
        return false;
    }
    return true;
}

void BookFrame::finishLevel() {
    const bool allBooksDone = finishBookLevel(settings(), def_.book, level());
    // Saved before the celebration, so the finished level is kept even if the child leaves during
    // it.
    save();
    celebrate(allBooksDone);
}

void BookFrame::levelCompleteTrophy() {
    // The first four trophies are the four book levels'.
    if (settings().trophies[level()].status == false) return leaveAfterJingle();
    showEndCardSoon();
}

void BookFrame::showEndCardSoon() {
    // Belongs to the page's timers, so turning the page within the 1.2 seconds calls the card off.
    pageTimers.after(1200ms, [this] {
        ended_ = true;
        endCard_->slideIn();
        // Comes after ended_ is set, because closing the selector refreshes the bar and thereby
        // hides it.
        closePageSelector();
        audio().play(endJingle_, channel::celebration);
    });
}

void BookFrame::leaveAfterJingle() {
    ended_ = true;
    closePageSelector();
    // Tied to the visit and not to the page's timers, so a page turn does not cancel the way out.
    // It leaves however the sound ended.
    visit().play(endJingle_, channel::celebration, [this](SoundEnd) { turnAndLeave(); });
}

void BookFrame::turnAndLeave() {
    // Turns first so that a book with a selector saves the next page as its place; from the last
    // page that is page 1.
    turnPageForward();
    scenes().open("bookmenu");
}

void BookFrame::willHide() {
    silenceChannels(*this);
    // Reset before the selector closes, so the refresh that follows makes the bar visible again
    // for the next visit.
    ended_ = false;
    closePageSelector();
}

} // namespace pellumire
