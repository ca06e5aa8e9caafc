#pragma once

#include "trophies/trophy.h"
#include "ui/button.h"

namespace pellumire::trophies {

/// Shows and tells how a locked trophy is earned, and offers the way there if the child can start on it now.
class HelpDialog {
public:
    /// Adds it to the scene, hidden.
    explicit HelpDialog(AppScene& scene);
    HelpDialog(const HelpDialog&) = delete;
    HelpDialog& operator=(const HelpDialog&) = delete;

    void open(Trophy trophy);
    void close();

private:
    struct Help {
        Ref<Image> picture;
        Sound narration;
    };

    AppScene& scene_;
    Ref<Group> dialog_;
    Button go_;
    Numbered<Help> helps_{trophyCount};
    std::string goTarget_;
};

} // namespace pellumire::trophies
