/*
 * Holds the fixed table of the five books and builds file paths from it. Pictures are named by
 * page number, sounds by the page's word, so a changed word needs recordings to match. The table
 * is static, which lets callers keep references to its entries.
 */
#include "vowelbooks/definitions.h"

#include "app/letter.h"

namespace pellumire::vowelbooks {
namespace {

// The entries stand in the order of their numbers, because a book is looked up at number - 1: book
// 3 is entry 2.
constexpr std::array<BookDefinition, vowelBookCount> books{{
    {.number = 1,
     .pictureFolder = "assets/images/Abook/",
     .audioFolder = "assets/audio/abook/",
     .words = {"ant", "Sam", "nap", "mat", "hat", "bag", "jam", "Dan", "cat", "van", "map", "ham", "pan", "fan", "bat",
               "lap"},
     .exists = &Tracking::bookAcreated,
     .greeting = "reEnterScene ran, now running game"},
    {.number = 2,
     .pictureFolder = "assets/images/Ebook/",
     .audioFolder = "assets/audio/ebook/",
     .words = {"hen", "Jen", "red", "bed", "pen", "jet", "Meg", "ten", "web", "net", "wet", "leg", "vet", "fed", "yes",
               "end"},
     .exists = &Tracking::bookEcreated},
    {.number = 3,
     .pictureFolder = "assets/images/Ibook/",
     .audioFolder = "assets/audio/ibook/",
     .words = {"pig", "Sid", "big", "Liz", "dig", "pit", "tin", "lid", "wig", "pin", "six", "rip", "fix", "jig", "win",
               "sip"},
     .exists = &Tracking::bookIcreated},
    {.number = 4,
     .pictureFolder = "assets/images/Obook/",
     .audioFolder = "assets/audio/obook/",
     .words = {"dog", "Tom", "jog", "hot", "log", "Ron", "fox", "box", "top", "hop", "pot", "cob", "lot", "pop", "mom",
               "mop"},
     .exists = &Tracking::bookOcreated,
     .capitalsInFileNames = true},
    {.number = 5,
     .pictureFolder = "assets/images/Ubook/",
     .audioFolder = "assets/audio/ubook/",
     .words = {"bug", "Gus", "hut", "sun", "cup", "bun", "run", "bus", "cub", "nut", "mud", "fun", "tub", "rub", "hug",
               "rug"},
     .exists = &Tracking::bookUcreated},
}};

// Needs a word of at least one letter. Sam becomes sam, and ant stays as it is.
std::string withoutCapital(const std::string& word) {
    return Letter::of(word.front()).lower() + word.substr(1);
}

} // namespace

const std::array<BookDefinition, vowelBookCount>& definitions() {
    return books;
}

std::string BookDefinition::picturePath(int page) const {
    // The inner brackets make a std::string first; a folder and a literal are both plain pointers
    // and cannot be added. The page is not checked here, while the sound paths go through word(),
    // which throws for a page outside the list.
    return pictureFolder + ("page" + std::to_string(page)) + ".png";
}

// Page 2 of book 4 gives assets/audio/obook/Tom.mp3, and page 2 of book 1 gives
// assets/audio/abook/sam.mp3.
std::string BookDefinition::wordSoundPath(int page) const {
    return audioFolder + (capitalsInFileNames ? word(page) : withoutCapital(word(page))) + ".mp3";
}

// capitalsInFileNames has no say here: for Tom the file is tomstory.mp3, in book 4 as well.
std::string BookDefinition::storySoundPath(int page) const {
    return audioFolder + withoutCapital(word(page)) + "story.mp3";
}

} // namespace pellumire::vowelbooks
