#pragma once

#include "engine/group.h"

namespace pellumire::trophies {

/// An earned trophy as it stands in the case.
struct Exhibit {
    /// Its place in the grid, which it returns to.
    Vec home;
    Ref<Image> earned;
    /// Takes the place of the earned picture in the middle of the screen.
    Ref<Image> big;

    /// From the start of its flight to the end of its way home.
    bool isOut() const { return earned->scale.x > 1; }

    /// The earned picture goes on taking the touches, unseen behind the big one.
    void turnBig() const {
        earned->hide();
        earned->hitTestable = true;
        big->show();
        big->toFront();
    }

    void turnSmall() const {
        earned->show();
        earned->hitTestable = false;
        big->hide();
    }

    void standAt(Vec place) const {
        turnSmall();
        earned->position = place;
        earned->setScale(1);
        earned->rotation = 0;
    }
};

} // namespace pellumire::trophies
