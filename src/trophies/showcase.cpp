/*
 * Flies trophies between their places and the middle of the screen. Choosing one through
 * showcaseTrophy works as a toggle: it sends home whatever is out, then flies the chosen trophy
 * out unless it was itself one of those. Flights and bobbing share one scope, so cancelling it
 * stops them all, and whether a trophy is out is read from its scale, not kept in a flag.
 */
#include "trophies/showcase.h"

#include "app/cheers.h"
#include "trophies/bob.h"

namespace pellumire::trophies {
namespace {

constexpr Duration flightTime = 500ms;

std::vector<Sound> loadWinnerSounds(Audio& audio) {
    std::vector<Sound> sounds;
    for (const Cheers& cheers : {shortCheers, longCheers}) {
        for (int number = 1; number <= cheers.count; ++number) sounds.push_back(audio.load(cheers.path(number)));
    }
    return sounds;
}

} // namespace

Showcase::Showcase(AppScene& scene, const Numbered<Exhibit>& exhibits, Mascots& mascots)
    : scene_(scene), exhibits_(exhibits), mascots_(mascots), winnerSounds_(loadWinnerSounds(scene.audio())) {}

void Showcase::showcaseTrophy(Trophy trophy) {
    current_ = trophy;
    const Sound& winnerSound = scene_.random().pick(winnerSounds_);
    current().earned->toFront();

    // Cancelling stops every trophy where it is, so each one that is out needs a new way home.
    trophyTransitions_.cancel();
    for (const Exhibit& exhibit : exhibits_) {
        if (!exhibit.isOut()) continue;
        exhibit.turnSmall();
        flyHome(exhibit);
    }
    // A trophy just sent home still has its scale above 1, so a second choice of it ends here
    // without a new flight.
    if (current().isOut()) {
        scene_.audio().play(scene_.audio().load("assets/audio/soundefx/trophyAway.mp3"), channel::song);
    } else {
        celebrate(winnerSound);
        flyOut(current());
    }
}

void Showcase::sendTrophyHome() {
    trophyTransitions_.cancel();
    flyHome(current());
}

void Showcase::clearActiveTrophy() {
    scene_.log("running clearActiveTrophy");
    trophyTransitions_.cancel();
    for (const Exhibit& exhibit : exhibits_) {
        // Set in place at once, without a flight.
        if (exhibit.isOut()) exhibit.standAt(exhibit.home);
    }
}

void Showcase::flyOut(const Exhibit& exhibit) {
    const auto arrive = [this, &exhibit] {
        exhibit.turnBig();
        bob(trophyTransitions_, exhibit.big, scene_.centre().y);
    };
    trophyTransitions_.animate(
        exhibit.earned, {.time = flightTime, .to = scene_.centre(), .scale = 3, .rotation = 720, .then = arrive});
}

// Turning back to 0 undoes the two turns of the flight out.
void Showcase::flyHome(const Exhibit& exhibit) {
    trophyTransitions_.animate(exhibit.earned, {.time = flightTime, .to = exhibit.home, .scale = 1, .rotation = 0});
}

// The robot and the chick bring sounds of their own, and abcsongs stays silent with the music off,
// so the winner sound is for the other trophies.
void Showcase::celebrate(const Sound& winnerSound) {
    Audio& audio = scene_.audio();
    switch (current_) {
    case Trophy::abcsongs:
        if (scene_.settings().musicOn == true) {
            audio.play(audio.load("assets/audio/abcsongs/MerrowSong.mp3"), channel::celebration);
        }
        break;
    case Trophy::ballooncomplete: mascots_.slideRobot(); break;
    case Trophy::zoomylettersbonus: mascots_.runChick(); break;
    default: audio.play(winnerSound, channel::celebration);
    }
}

} // namespace pellumire::trophies
