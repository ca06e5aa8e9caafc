/*
 * Draws a book's cover on the menu and keeps its lock and level bars in step with the settings.
 * The constructor puts everything into one group and draws the bars as locked, so refresh() has to
 * run before they show the real state. wire() makes the cover pressable.
 */
#include "books/book_cover.h"

#include "books/book_order.h"

#include <array>

namespace pellumire::books {
namespace {

constexpr Size coverSize{316, 180};
constexpr Size barSize{74, 36};
// The centre of the first of four bars, 74 apart: -111, -37, 37 and 111, which centres the row on
// the cover.
constexpr Vec firstBar{-111, 100};

std::string pillFor(BarState state, int level) {
    // In the order of BarState, whose value is the index: someDone at level 4 gives
    // progressgreengray4.png.
    constexpr std::array colours{"green", "greengray", "gray", "red"};
    return std::string{"assets/images/progress"} + colours.at(static_cast<std::size_t>(state)) +
           (level == bookLevelCount ? "4.png" : ".png");
}

} // namespace

BookCover::BookCover(AppScene& menu, int book, const std::string& picture, Vec at)
    : menu_(menu), book_(book), group_(menu.view().addGroup({.at = at})),
      icon_(group_->addImage(picture, {.size = coverSize})),
      glow_(group_->addImage("assets/images/bookiconglow.png", {.size = coverSize}), Feedback::glow),
      lock_(group_->addImage("assets/images/lock.png", {.size = {200, 200}})) {
    for (int level = 1; level <= bookLevelCount; ++level) {
        const auto bar = group_->addGroup({.at = firstBar + Vec{barSize.width * static_cast<float>(level - 1), 0}});
        bars_[level] = {bar, bar->addImage(pillFor(BarState::locked, level), {.size = barSize})};
        bar->addImage("assets/images/progressbarnum" + std::to_string(level) + ".png", {.size = barSize});
    }
}

void BookCover::refresh() const {
    const Settings& settings = menu_.settings();
    lock_->visible = isLocked(settings, book_);
    icon_->alpha = lock_->visible ? 0.5F : 1;
    for (int level = 1; level <= bookLevelCount; ++level) {
        bars_[level].pill->setPicture(pillFor(barState(settings, book_, level), level));
        bars_[level].group->alpha = isBarFaint(settings, book_, level) ? 0.25F : 1;
    }
}

void BookCover::wire(Press press) const {
    // Looks at the lock when asked, so a later refresh() counts without new wiring. It replaces
    // any check that came with the press.
    press.enabled = [lock = lock_] { return !lock->visible; };
    wireButton(menu_, icon_, glow_, std::move(press));
}

} // namespace pellumire::books
