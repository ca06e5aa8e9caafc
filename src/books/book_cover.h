#pragma once

#include "ui/button.h"

namespace pellumire::books {

/// One book on the menu: its cover, its lock, and a progress bar for each level.
class BookCover {
public:
    BookCover(AppScene& menu, int book, const std::string& picture, Vec at);

    /// Shows the book's lock and progress as the settings have them now.
    void refresh() const;
    /// The cover answers only while it is not locked.
    void wire(Press press) const;

private:
    struct Bar {
        Ref<Group> group;
        Ref<Image> pill;
    };

    AppScene& menu_;
    int book_;
    Ref<Group> group_;
    Ref<Image> icon_;
    Highlight glow_;
    Ref<Image> lock_;
    Numbered<Bar> bars_{bookLevelCount};
};

} // namespace pellumire::books
