#include "books/abc_book.h"
#include "books/letter_pair.h"
#include "books/scenes.h"
#include "trophies/trophy.h"
#include "ui/loose_letter.h"

#include <utility>

namespace pellumire::books {
namespace {

// From the centre of the content area.
constexpr Rect targetFrame{250, 50, 490, 180};
constexpr Rect dropZone{250, 30, 490, 190};

/// Level 1: the page is read aloud, and the child drags a blue copy of its letter pair onto the faint one.
class BookAlphabet final : public AbcBook {
public:
    explicit BookAlphabet(App& app) : AbcBook(app, {.level = 1, .exists = &Tracking::bookalphabetcreated}) {
        for (int index = 1; index <= letterCount; ++index) {
            narration_[index] = audio().load("assets/audio/read" + Letter{index}.lower() + ".mp3");
        }
        placeSelectorIcon(-60);
        talkToggle_->onTap([this](Tap) { toggleTalk(); });
    }

private:
    bool talks() const { return settings().abctalkOn == true; }
    const char* talkPicture() const { return talks() ? "assets/images/talk.png" : "assets/images/talkno.png"; }
    void refreshControls() override {
        talkToggle_->setPicture(talkPicture());
        // Only the card's continue button brings it back.
        talkToggle_->visible = !isOver();
    }

    void toggleTalk() {
        settings().abctalkOn = !talks();
        audio().stop(channel::celebration);
        if (talks()) audio().play(narration_[page()], channel::celebration);
        audio().play(sfx().buttonclick, channel::effect);
        refreshBar();
        save();
    }

    void setUpActivity(Group& layer) override {
        const Vec origin = centre() - Vec{shift_, 0};
        pair_ = addLetterPair(*this, layer, origin + letterPairPlace, [this] { return letter(); });
        pair_->alpha = 0.25F;
        addTargetBox(layer, targetFrame.size(), origin + targetFrame.centre());

        // The wide pairs would start partly off a narrow screen.
        Vec spot = letterSpots(*this, 1).front();
        spot.x = std::max(spot.x, app().engine.content().visible().left + pair_->size().width / 2 + 10);
        LooseLetter::add(*this, layer, bookTransition,
                         {.letter = letter(),
                          .text = pair_->text(),
                          .size = letterPairSize,
                          .color = palette::steelBlue,
                          .at = spot,
                          .onDrop = [this](LooseLetter& copy, Vec finger) { drop(copy, finger - centre()); }});
    }

    void arrive(Turn turn) override {
        // On the visit, since a voice that a turn cuts short counts as ended.
        const auto speak = [this, turn](const Sound& voice, Channel channel) {
            visit().play(voice, channel, [this, turn](SoundEnd) {
                if (!turn.byArrow) instructOnce();
            });
        };
        if (talks()) return speak(narration_[page()], channel::celebration);
        pageTimers.after(500ms, [this, speak] { speak(sfx().alphaname(letter()), channel::letterName); });
    }

    void instructOnce() {
        if (std::exchange(tracking().bookalphabetinst, true)) return;
        const auto second = [this](SoundEnd end) {
            if (end == SoundEnd::stopped) return;
            audio().play(audio().load("assets/audio/instructions/bookalphabettouchanimal.mp3"), channel::celebration);
        };
        pageTimers.after(1000ms, [this, second] {
            // It would cut a narration or the end jingle short; it is then left out for the run.
            if (isOver() || audio().isActive(channel::celebration)) return;
            pageTimers.play(audio().load("assets/audio/instructions/bookalphabetdragletter.mp3"), channel::celebration,
                            second);
        });
    }

    void drop(LooseLetter& copy, Vec finger) {
        if (!dropZone.contains(finger) && !dropZone.contains(finger + Vec{shift_, 0})) return;
        copy.node()->remove();
        pair_->alpha = 1;
        playMatchSound();
        completePage();
        bounce(bookTransition, pair_,
               {.delay = 250ms, .atPeak = [this] { sayLetterSound(); }, .atRest = [this] { awaitSilence(); }});
    }

    /// The page stays until its narration, or an instruction, has been heard out.
    void awaitSilence() {
        if (audio().isActive(channel::celebration)) {
            bookTransition.after(192ms, [this] { awaitSilence(); });
            return;
        }
        sayAnimalAfter(500ms, channel::speech);
        moveOn();
    }

    void celebrate(bool allBooksDone) override {
        if (isDue(Trophy::alphabetBookLevel1, settings())) return leaveAfterJingle();
        AbcBook::celebrate(allBooksDone);
    }

    /// The frame moves in from the edge of a narrow screen, and the drop zone grows with it.
    float shift_ = overhang(centre().x + targetFrame.right + 3);
    Numbered<Sound> narration_{letterCount};
    Ref<Image> talkToggle_ =
        bar().addImage(talkPicture(), {.size = {88, 88}, .at = {centre().x + 60, corner().y}, .alpha = 0.65F});
    Ref<Text> pair_;
};

} // namespace

SceneFactory letterPairs() {
    return sceneOf<BookAlphabet>();
}

} // namespace pellumire::books
