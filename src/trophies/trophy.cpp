/*
 * Works out from the saved settings whether a trophy should be given now, and where its large
 * picture is and how big the award shows it. Nothing here changes the settings, so a trophy stays
 * due until other code records it as given.
 */
#include "trophies/trophy.h"

#include "app/book_progress.h"

#include <algorithm>

namespace pellumire {
namespace {

constexpr int treatsForTrophy = 300;

bool isDeserved(Trophy trophy, const Settings& settings) {
    switch (trophy) {
    case Trophy::booklevel1:
    case Trophy::booklevel2:
    case Trophy::booklevel3:
    // The first four trophy numbers are also the book levels: booklevel3 asks whether all books
    // have level 3.
    case Trophy::booklevel4: return allBooksHaveLevel(settings, numberOf(trophy));
    case Trophy::abcsongs:
        return std::ranges::all_of(settings.abcbooks, [](const Achievement& song) { return song.status == true; });
    case Trophy::alphabetBookLevel1: return settings.books[abcBook].levels[1].complete == true;
    case Trophy::concentrationLevel1Hard: return settings.concgamelevelsComplete[3] == true;
    case Trophy::concentration: return settings.concgamelevelsComplete[9] == true;
    case Trophy::balloonlevel5: return settings.poplevelsComplete[3] == true;
    case Trophy::ballooncomplete: return settings.poplevelsComplete[6] == true;
    case Trophy::zoomyletterscomplete: return settings.flyingLevel6 == true;
    case Trophy::zoomylettersbonus: return settings.flyingBonus >= treatsForTrophy;
    }
    // Reached only by a value that is none of the enumerators; such a trophy is not deserved.
    return false;
}

} // namespace

bool isDue(Trophy trophy, const Settings& settings) {
    return settings.trophies[numberOf(trophy)].status == false && isDeserved(trophy, settings);
}

std::string awardPicturePath(Trophy trophy) {
    return "assets/images/Trophies/trophy" + std::to_string(numberOf(trophy)) + ".png";
}

Size awardPictureSize(Trophy trophy) {
    const Size box = [trophy]() -> Size {
        switch (trophy) {
        case Trophy::balloonlevel5: return {652, 616};
        case Trophy::ballooncomplete: return {884, 684};
        case Trophy::zoomyletterscomplete: return {848, 660};
        case Trophy::zoomylettersbonus: return {684, 588};
        default: return awardPictureShape;
        }
    }();
    // The smaller ratio wins, so the picture fits both ways. For a box of 652 by 616 the ratios
    // are about 0.95 and 1.04, and the result is about 652 by 564. Trophies without a box of their
    // own get scale 1.
    const float scale = std::min(box.width / awardPictureShape.width, box.height / awardPictureShape.height);
    return {awardPictureShape.width * scale, awardPictureShape.height * scale};
}

} // namespace pellumire
