/*
 * Runs one vowel book as a scene on top of BookFrame, which calls the overrides here. Each showing
 * fixes the level, and the level's layout decides how letters are supplied, how strong the hint is
 * and where things stand. On the building levels a finished word leads through timers to a pulse,
 * an optional story and then checkProgress; on the reading level a page is complete as soon as it
 * is read out by layout alone, and only checkProgress follows.
 */
#include "ui/background.h"
#include "ui/book_frame.h"
#include "vowelbooks/definitions.h"
#include "vowelbooks/letter_pictures.h"
#include "vowelbooks/scenes.h"
#include "vowelbooks/word_builder.h"

namespace pellumire::vowelbooks {
namespace {

/// From the centre of the content area.
struct Placing {
    Vec at;
    float scale = 1;
};

struct LevelLayout {
    LetterSupply supply;
    float hintAlpha;
    bool hasEye = false;
    Placing picture;
    Placing pictureArea{{-150, -50}};
};

// One entry per level, found at level - 1. The hint fades from 0.25 to nothing over the first two
// levels, and at the last it is the whole word, since there are no letters to place.
constexpr std::array<LevelLayout, bookLevelCount> layouts{{
    {.supply = LetterSupply::dragLetters, .hintAlpha = 0.25F},
    {.supply = LetterSupply::dragLetters, .hintAlpha = 0},
    {.supply = LetterSupply::keyboard,
     .hintAlpha = 0,
     .hasEye = true,
     .picture = {{30, 90}, 0.55F},
     .pictureArea = {{0, 60}, 0.6F}},
    {.supply = LetterSupply::none, .hintAlpha = 1, .hasEye = true},
}};

// The thumbnail function keeps a reference to book, so book has to outlive the selector. The
// entries of the static table do.
BookFrameDef frameFor(const BookDefinition& book) {
    // A page is painted off-centre, to leave room for its letters; on a card it is moved to the middle.
    const PageSelectorDef selector{.thumbnail = [&book](int page) { return book.picturePath(page); },
                                   .thumbnailLook = {.size = fullPageSize, .at = {37.5F, 12.5F}, .scale = 0.25F},
                                   .scrollWidth = 4200};
    return {.book = book.number, .selector = selector, .back = Trigger::pressThenRelease, .endCardPress = 100ms};
}

/// Sixteen pages, each with a word to build; at level 4, to read.
class VowelBook final : public BookFrame {
public:
    VowelBook(App& app, const BookDefinition* book) : BookFrame(app, frameFor(*book)), book_(*book) {
        // Every picture and recording is set up here, once, with the pictures hidden; turning a
        // page then only switches which one is visible.
        for (int number = 1; number <= vowelBookPages; ++number) {
            pages_[number] = {pictures_->addImage(book_.picturePath(number), {.size = fullPageSize, .visible = false}),
                              audio().load(book_.wordSoundPath(number)), audio().load(book_.storySoundPath(number))};
        }
        // The member pointer picks out this book's own flag in the tracking record.
        markBuilt(tracking().*book_.exists);
    }

private:
    struct Page {
        Ref<Image> picture;
        Sound word;
        Sound story;
    };

    int level() const override { return level_; }
    // Reads level_, so it is right only after willShow has set that for the visit. Level 1 is
    // entry 0, and a level outside the table throws.
    const LevelLayout& layout() const { return layouts.at(static_cast<std::size_t>(level_ - 1)); }
    bool isReadAlone() const { return layout().supply == LetterSupply::none; }

    void willShow() override {
        if (book_.greeting != nullptr) log(book_.greeting);
        // The level stays for the visit, even when finishing it moves all books on to the next.
        level_ = settings().booksLevel;
        // Comes after level_ is set, because the layout and the reading test below both depend on
        // it.
        layoutLevel();
        if (isReadAlone()) readPage();
        enterBook();
    }

    void layoutLevel() {
        // Sets position and scale outright instead of adding to them, so a scene shown again at
        // another level carries nothing over. At level 3 the picture stands 30 right of and 90
        // below the centre, at 0.55 of its size.
        const auto place = [this](Node& node, Placing placing) {
            node.position = centre() + placing.at;
            node.setScale(placing.scale);
        };
        place(*pictures_, layout().picture);
        place(*pictureArea_, layout().pictureArea);
        letterPictures_.reset(layout().hasEye);
        placeSelectorIcon(layout().hasEye ? 100 : 0);
    }

    void layOutPage() override {
        for (int number = 1; number <= vowelBookPages; ++number) pages_[number].picture->visible = number == page();
        letterPictures_.setWord(book_.word(page()));
        // emplace ends the last page's builder before it makes the new one. Until the first page
        // is laid out, word_ is empty.
        word_.emplace(*this, pageLayer(), bookTransition,
                      WordBuilderDef{.word = book_.word(page()),
                                     .forceOrder = settings().booksForceOrder == true,
                                     .supply = layout().supply,
                                     .hintAlpha = layout().hintAlpha,
                                     .keyboardEnabled = [this] { return !isOver(); },
                                     .onBuilt = [this] { wordBuilt(); }});
    }

    void refreshControls() override {
        // Once the book has ended, the eye stays away for the rest of the visit.
        if (hasEnded()) letterPictures_.hideEye();
    }

    void arrive(Turn) override { isReadAlone() ? readPage() : sayWordSoon(); }

    // There is nothing to build, so the page counts as complete at once; the four seconds only
    // delay the check for the end.
    void readPage() {
        completePage();
        pageTimers.after(4000ms, [this] { checkProgress(); });
    }

    void sayWordSoon() {
        pageTimers.after(500ms, [this] { audio().play(pages_[page()].word, channel::speech); });
    }

    // The page is completed before any of the waits begin. The word is spoken and the pulse starts
    // at 500 ms, and the story follows 750 ms after the pulse is over.
    void wordBuilt() {
        completePage();
        sayWordSoon();
        const auto thenStory = [this] { pageTimers.after(750ms, [this] { tellStory(); }); };
        pageTimers.after(500ms, [this, thenStory] { word_->pulse(thenStory); });
    }

    void tellStory() {
        // Without a story the check runs directly, so both ways end in checkProgress.
        if (settings().readStory != true) return checkProgress();
        // The callback ignores how the sound ended, so a story that breaks off leads on as well.
        pageTimers.play(pages_[page()].story, channel::celebration, [this](SoundEnd) { checkProgress(); });
    }

    void checkProgress() {
        // The order of the two tests matters: endLevelOrBook has to be called at the reading level
        // too, and would be skipped there if isReadAlone came first. When nothing has ended, the
        // building levels turn the page by themselves after 800 ms, while at the reading level it
        // waits for the reader.
        if (!endLevelOrBook() && !isReadAlone()) pageTimers.after(800ms, [this] { turnPageForward(); });
    }

    // The trophy is kept for the end of all the books; otherwise the end card comes.
    void celebrate(bool allBooksDone) override {
        if (!allBooksDone) return showEndCardSoon();
        pageTimers.after(500ms, [this] { levelCompleteTrophy(); });
    }

    const BookDefinition& book_;
    int level_ = 1;
    Numbered<Page> pages_{vowelBookPages};
    // These initialisers call into BookFrame, which is built before them. Their order is also the
    // order of joining the page layer: page pictures first, the animals later.
    Ref<Group> pictures_ = pageLayer().addGroup();
    Ref<Shape> pictureArea_ =
        addPictureArea({.size = {600, 500}}, TouchPhase::ended, [this] { return pages_[page()].word; });
    LetterPictures letterPictures_{*this, bar(), pageLayer(), overhang(centre().x + LetterPictures::reach)};
    std::optional<WordBuilder> word_;
};

} // namespace

SceneFactory book(int number) {
    // Hands over the address of an entry in the static table, so it stays good however late the
    // scene is built. Number 1 is entry 0; a number outside 1 to 5 throws here.
    return sceneOf<VowelBook>(&definitions().at(static_cast<std::size_t>(number - 1)));
}

} // namespace pellumire::vowelbooks
