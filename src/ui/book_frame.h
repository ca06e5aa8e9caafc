#pragma once

#include "ui/end_card.h"
#include "ui/page_selector.h"
#include "ui/swipe.h"

#include <optional>

namespace pellumire {

struct BookFrameDef {
    /// The book's place in `Settings::books`.
    int book = 0;
    /// Without one the pages come in no order: there is no swipe either, and no saved page.
    std::optional<PageSelectorDef> selector;
    float selectorIconAlpha = 1;
    /// When the back button and the arrows act.
    Trigger back = Trigger::press;
    Trigger arrows = Trigger::pressThenRelease;
    Duration endCardPress = 150ms;
    bool alwaysSwipes = false;
    /// A page that turns by itself behind the open selector brings the arrows back.
    bool turnRestoresArrows = false;
};

struct Turn {
    Direction direction = Direction::forward;
    bool byArrow = false;
};

/// What every book has around its pages: the bottom bar, page turns, the page selector, the end card and the
/// finish of a level. A book fills the hooks.
class BookFrame : public AppScene {
protected:
    BookFrame(App& app, BookFrameDef def);

    // Hooks.

    /// The book level that is being played.
    virtual int level() const = 0;
    /// Puts the current page on screen, afresh and in silence.
    virtual void layOutPage() = 0;
    /// What is heard and started when a turn has brought a page up.
    virtual void arrive(Turn turn) = 0;
    virtual int pageAfter(Direction direction);
    virtual bool offersArrow(Direction direction) const;
    /// Brings the book's own controls up to date along with the bottom bar.
    virtual void refreshControls() {}
    /// The level has been recorded as finished, in this book and perhaps in all six.
    virtual void celebrate(bool allBooksDone) = 0;

    // For the books.

    int page() const { return page_; }
    /// The end card has come in, or the end jingle plays on the way to the book menu, during this visit. The bar
    /// is then put away until the card's continue button or the next visit.
    bool hasEnded() const { return ended_; }
    /// The book has ended during this visit, or its end card is still down from a visit before.
    bool isOver() const { return ended_ || endCard_->isDown(); }
    int pageCount() const { return levelRecord().page.count(); }
    BookRecord& record() const { return settings().books[def_.book]; }
    BookLevelRecord& levelRecord() const { return record().levels[level()]; }
    /// Between the bottom bar and the end card.
    Group& pageLayer() const { return *pageLayer_; }
    Group& bar() const { return *bar_; }
    /// From the middle of the bar.
    void placeSelectorIcon(float offset) const { selectorIcon_.group->position.x = centre().x + offset; }
    /// An area that says the page's word or animal, and lets the touch go on to be a swipe.
    Ref<Shape> addPictureArea(const HitAreaDef& area, TouchPhase phase, std::function<Sound()> sound);
    /// How far left something must move so that, reaching this far right, it is not cut off by the screen.
    float overhang(float right) const;

    /// Opens page 1 if that is the saved page, and else the page selector.
    void enterBook();
    /// Goes to a page without a turn's sound or save.
    void showPage(int page);
    void turnPageForward() { turnPage({}); }
    void refreshBar();

    void completePage();
    /// Finishes the level if its last page is done, or else brings the end card on the book's last page. Gives
    /// false when it did neither.
    bool endLevelOrBook();
    void finishLevel();
    /// Leads to the book menu if the level's trophy waits there, and else to the end card.
    void levelCompleteTrophy();
    void showEndCardSoon();
    void leaveAfterJingle();

    void willHide() override;

    /// The page's timers and sound completions, and its animations. Every turn cancels both.
    Scope pageTimers{visit()};
    Scope bookTransition{visit()};

private:
    Button addArrow(Direction direction);
    void turnPage(Turn turn) { turnTo(pageAfter(turn.direction), turn); }
    void turnTo(int page, Turn turn);
    void stopPageActivity();
    bool hasPage(Direction direction) const { return page_ != (direction == Direction::back ? 1 : pageCount()); }
    void swipe(Direction direction);
    void toggleSelector();
    void openPageSelector(bool covering);
    void closePageSelector();
    void choosePageCard(int page);
    void turnAndLeave();

    BookFrameDef def_;
    int page_;
    bool ended_ = false;
    bool arrowsPutAway_ = false;
    Ref<Group> bar_;
    Ref<Group> pageLayer_;
    Button leftArrow_;
    Button rightArrow_;
    Button selectorIcon_;
    std::optional<EndCard> endCard_;
    std::optional<PageSelector> selector_;
    Sound endJingle_ = audio().load("assets/audio/soundefx/winner/theend1.mp3");
};

} // namespace pellumire
