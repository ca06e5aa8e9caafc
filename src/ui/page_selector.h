#pragma once

#include "engine/scroll_view.h"
#include "ui/button.h"

namespace pellumire {

struct PageSelectorDef {
    /// A page's picture, and how it lies on its card.
    std::function<std::string(int page)> thumbnail;
    ImageDef thumbnailLook;
    float scrollWidth = 0;
    /// How long a chosen card lights up before its page opens.
    Duration highlight = 100ms;
    /// How a page shows whose flag an older record lacks.
    bool absentIsDone = true;
};

/// A strip of cards to jump to any page. A page that is done shows its picture, the others a question mark.
class PageSelector {
public:
    PageSelector(AppScene& scene, PageSelectorDef def, std::function<void(int page)> onChoice);
    PageSelector(const PageSelector&) = delete;
    PageSelector& operator=(const PageSelector&) = delete;

    /// Scrolls to the book's saved page. With `covering`, the cards are all that is seen.
    void open(const BookRecord& book, int level, bool covering);
    void close();
    bool isOpen() const { return group_->visible; }
    bool isCovering() const { return isOpen() && cover_->visible; }

private:
    void addCard(int page, int level, bool done);
    void choose(int page, Highlight& highlight);

    AppScene& scene_;
    PageSelectorDef def_;
    std::function<void(int)> onChoice_;
    Ref<Group> group_;
    Ref<Image> cover_;
    ScrollView strip_;
};

} // namespace pellumire
