/*
 * Shows a three-letter word on the page, can supply loose letters or a keyboard to build it from,
 * and judges what is dropped. A drop goes from the finger's place to a slot through slotAt, then
 * to WordSlots::offer, and the verdict picks the sound, the slide and whether the slot is filled.
 * What fills the slots gathers in placed_, which pulse swells later. Drag letters and keyboard
 * tiles share this path but differ in where they return to and in what is left standing in the
 * slot.
 */
#include "vowelbooks/word_builder.h"

#include "app/cheers.h"
#include "ui/letter_keyboard.h"
#include "ui/palette.h"

#include <utility>

namespace pellumire::vowelbooks {
namespace {

constexpr float wordSize = 150;
constexpr float tileSize = 120;

/// Where a tile waits that has come to the middle or the right slot too soon.
Vec waitingPlace(int slot) {
    // Slot 0 has no slot before it, so it cannot be out of order and needs no place here.
    return {slot == 1 ? 320.F : 400.F, 75};
}

} // namespace

WordBuilder::WordBuilder(AppScene& scene, Group& parent, Scope& motions, WordBuilderDef def)
    : scene_(scene), motions_(motions), def_(std::move(def)), slots_(def_.word, def_.forceOrder),
      group_(parent.addGroup()), hintArrow_(group_->addSprite({"assets/images/leftrightarrow.png", {380, 60}},
                                                              {{.name = "hold", .start = 4, .time = 700ms},
                                                               {.name = "play", .count = 4, .time = 700ms, .loops = 2}},
                                                              {.at = scene.centre() + Vec{380, 195}})) {
    // Slots 0 to 2 are all read from the word, so it needs at least three characters.
    for (int slot = 0; slot < slotCount; ++slot) addSlot(slot);
    if (def_.supply == LetterSupply::dragLetters) addDragLetters();
    if (usesKeyboard()) {
        // Only the first letter can be asked for as a capital: "Pop" passes its p to the keyboard,
        // while "pop" passes nothing.
        const Letter initial = slots_.letterOf(0);
        addLetterKeyboard(scene, *group_, motions_,
                          {.capital = slots_.textOf(0) == initial.upper() ? std::optional{initial} : std::nullopt,
                           .onDrop = [this](LooseLetter& tile, Vec finger) { drop(tile, finger); },
                           .enabled = def_.keyboardEnabled});
    }
}

void WordBuilder::addSlot(int slot) {
    const auto letter = group_->addText(
        slots_.textOf(slot), {.size = wordSize, .at = placeOf(slot), .color = black, .alpha = def_.hintAlpha});
    letter->onTouch([this, slot](const Touch& touch) {
        if (touch.ended()) scene_.audio().play(scene_.sfx().alphasound(slots_.letterOf(slot)), channel::letterSound);
        return false;
    });
    wordLetters_.push_back(letter);
    // A hint that shows at all already tells where the letter goes, so the mark is kept for a
    // hintAlpha of 0.
    if (def_.hintAlpha > 0) return;
    group_->addRectangle({.size = {75, 8}, .at = placeOf(slot) + Vec{0, 60}, .radius = 3, .fill = black.faded(0.4F)});
}

void WordBuilder::addDragLetters() {
    int slot = 0;
    // Each slot gets a loose letter of its own, so "pop" scatters two p's and needs no copies,
    // unlike the keyboard.
    for (const Vec place : scatter(scene_.random(), slotCount, {230, 290, 360, 430}, {-80, -120, -200, -240})) {
        LooseLetter::add(scene_, *group_, motions_,
                         {.letter = slots_.letterOf(slot),
                          .text = slots_.textOf(slot),
                          .size = wordSize,
                          .color = palette::olive,
                          .at = scene_.centre() + place,
                          .onDrop = [this](LooseLetter& letter, Vec finger) { drop(letter, finger); }});
        ++slot;
    }
}

void WordBuilder::drop(LooseLetter& letter, Vec finger) {
    // The finger decides the slot, not the middle of the letter. slotAt counts from the centre of
    // the scene, so that is taken off first.
    const auto slot = slotAt(finger - scene_.centre());
    if (!slot) return;
    Audio& audio = scene_.audio();
    switch (slots_.offer(letter.letter(), *slot)) {
    case Verdict::wrong:
        letter.slideTo(usesKeyboard() ? letter.pickUpSpot() : letter.home());
        return audio.play(audio.load("assets/audio/soundefx/can2-18.mp3"), channel::effect);
    case Verdict::outOfOrder:
        // The letter is right but early. A keyboard tile waits near its slot, where it can be
        // picked up again, while a drag letter goes home.
        letter.slideTo(usesKeyboard() ? scene_.centre() + waitingPlace(*slot) : letter.home());
        return refuseByOrder();
    case Verdict::accepted:
        usesKeyboard() ? placeTile(letter, *slot) : placeDragLetter(letter, *slot);
        audio.play(audio.load("assets/audio/soundefx/pole-13.wav"), channel::effect);
        // offer has already marked the slot, so the third accepted letter makes this true. Filled
        // slots refuse further letters, so onBuilt runs once.
        if (slots_.isBuilt()) def_.onBuilt();
    }
}

void WordBuilder::placeDragLetter(LooseLetter& letter, int slot) {
    letter.node()->remove();
    const auto& solid = wordLetters_.at(static_cast<std::size_t>(slot));
    // The loose letter is gone, and the word's own letter, faint or hidden until now, takes its
    // place at full strength.
    solid->alpha = 1;
    placed_.emplace_back(solid);
    bounce(motions_, solid, {.delay = 150ms});
}

void WordBuilder::placeTile(LooseLetter& tile, int slot) {
    Ref<Node> filler = tile.node();
    // This slot is already marked as filled, so the question is about the others. With "pop", the
    // first p finds the other outer slot open and leaves a copy; the second finds none and stays
    // itself.
    if (slots_.stillNeeds(tile.letter())) {
        // The keyboard has one p, and "pop" needs two: a copy fills this slot, and the tile goes back. The copy
        // keeps still when the word swells, and the tile swells once.
        tile.slideTo(tile.pickUpSpot(), 10ms, 0ms);
        filler = group_->addText(slots_.textOf(slot), {.size = tileSize, .at = placeOf(slot), .color = palette::olive});
    } else {
        tile.settleAt(placeOf(slot));
        placed_.push_back(filler);
    }
    bounce(motions_, filler, {.delay = 150ms, .restingScale = restingScale()});
}

float WordBuilder::restingScale() const {
    // Tiles are drawn at 120 and must end as large as the word's 150, so they rest at 1.25. Drag
    // letters leave letters of full size behind.
    return usesKeyboard() ? wordSize / tileSize : 1;
}

void WordBuilder::refuseByOrder() {
    hintArrow_->play("play");
    // The instruction waits for the end of the comforting words, so the two do not talk over each
    // other.
    motions_.play(scene_.audio().load(shortComforts.path(2)), channel::effect,
                  [this](SoundEnd) { playOrderInstruction(); });
}

void WordBuilder::playOrderInstruction() {
    // The flag lives in the scene's tracking, not here, so another builder that finds it set stays
    // silent too.
    if (std::exchange(scene_.tracking().allbookslefttorightinst, true)) return;
    scene_.audio().play(scene_.audio().load("assets/audio/instructions/draglettersinorder.mp3"), channel::celebration);
}

void WordBuilder::pulse(const std::function<void()>& atPeak) {
    // atPeak goes with the last placed letter alone, so it is called for one bounce and not three.
    // With nothing placed there is no bounce and no call.
    for (const Ref<Node>& letter : placed_) {
        bounce(motions_, letter,
               {.delay = 50ms,
                .growBy = 0.5F,
                .restingScale = restingScale(),
                .atPeak = letter == placed_.back() ? atPeak : nullptr});
    }
}

} // namespace pellumire::vowelbooks
