#pragma once

#include "trophies/exhibit.h"
#include "trophies/mascots.h"
#include "trophies/trophy.h"

namespace pellumire::trophies {

/// Shows earned trophies off: one at a time spins up to the middle of the screen, and bobs there to its sound.
class Showcase {
public:
    Showcase(AppScene& scene, const Numbered<Exhibit>& exhibits, Mascots& mascots);

    /// Makes a trophy the current one and brings it out, or sends it home if it is out already.
    void showcaseTrophy(Trophy trophy);
    /// Starts the current trophy on its way home.
    void sendTrophyHome();
    /// Puts whatever is out back in the grid, at once.
    void clearActiveTrophy();

private:
    const Exhibit& current() const { return exhibits_[numberOf(current_)]; }
    void flyOut(const Exhibit& exhibit);
    void flyHome(const Exhibit& exhibit);
    void celebrate(const Sound& winnerSound);

    AppScene& scene_;
    const Numbered<Exhibit>& exhibits_;
    Mascots& mascots_;
    std::vector<Sound> winnerSounds_;
    Trophy current_ = Trophy::booklevel1;
    Scope trophyTransitions_{scene_.visit()};
};

} // namespace pellumire::trophies
