#pragma once

#include "app/app_scene.h"
#include "trophies/trophy.h"

namespace pellumire {

/// How one menu's awards differ from another's.
struct AwardDef {
    /// The first of these that is due is granted; the others follow one at a time.
    std::vector<Trophy> checkOrder;
    /// Hidden while an award runs.
    std::vector<Ref<Node>> controls;
    std::string firstJingle = "assets/audio/soundefx/winner/clap.mp3";
    std::string secondJingle = "assets/audio/soundefx/winner/trophy/winappledinner.mp3";
    /// From "Done" to the next check.
    Duration recheckDelay{};
    /// Sets `goToTrophies` false again on the way to the trophy case.
    bool clearsGoToTrophies = true;
    /// Written when a check finds nothing due, unless it is empty.
    std::string nothingDueLine;
    /// The menu's own part of an award, once the trophy is saved.
    std::function<void(Trophy)> onGrant;
};

/// A menu's award sequence: the trophy is saved, spins in to two jingles, and `trophywinner` asks what next.
class Award {
public:
    Award(AppScene& menu, AwardDef def) : menu_(menu), def_(std::move(def)) {}
    Award(const Award&) = delete;
    Award& operator=(const Award&) = delete;

    /// Run at every showing of the menu. Gives true when it started an award.
    bool check();
    /// Run when the menu hides, so that one left in mid-award comes back with its controls and no trophy.
    void clear();

private:
    void grant(Trophy trophy);
    void spinIn(Trophy trophy);
    void resumeScene();

    AppScene& menu_;
    AwardDef def_;
    Scope trophyTransition_{menu_.visit()};
    Ref<Image> picture_;
};

} // namespace pellumire
