/*
 * Lays out the dealt cards and plays the picking of pairs. A press goes to touch(), which asks
 * picks_ what it means, plays the sounds and starts a wait; when that runs out, settle() updates
 * the picks and, after the last pair, starts the wait for onFinished_. What is face up is decided
 * by picks_ alone, and showBacks() copies it to the screen after each change.
 */
#include "memory/card_table.h"

#include "app/cheers.h"
#include "ui/palette.h"

namespace pellumire::memory {
namespace {

constexpr Size cardSize{240, 240};
constexpr Duration mismatchShown = 1750ms;
constexpr Duration matchSettles = 50ms;

// Gives the node that takes the presses: the picture itself, or for a letter an area of the whole
// card, as the glyph covers only part of it.
Ref<Node> addFace(Group& card, const Card& shown) {
    if (shown.face == Face::animal)
        return card.addImage(shown.letter.picturePath(), {.size = {580, 532}, .scale = 0.4F});
    card.addText(shown.face == Face::capital ? shown.letter.upper() : shown.letter.lower(),
                 {.size = 175, .color = palette::steelBlue});
    return card.addHitArea({.size = cardSize});
}

} // namespace

CardTable::CardTable(AppScene& scene, Group& parent, const Level& level, std::function<void()> onFinished)
    : scene_(scene), level_(level), onFinished_(std::move(onFinished)), picks_(deal(level, scene.random())),
      cards_(parent.addGroup({.at = scene.centre()})),
      click_(scene.audio().load("assets/audio/soundefx/button2-02.mp3")) {
    for (int slot = 0; slot < picks_.cardCount(); ++slot) addCard(slot);
}

void CardTable::addCard(int slot) {
    const auto card = cards_->addGroup({.at = level_.grid.placeOf(slot)});
    card->setScale(level_.grid.scale);
    // The handler keeps this pointer, so the table must stay where it was built; copying is
    // deleted for that too.
    addFace(*card, picks_.card(slot))->onPress([this, slot] { touch(slot); });
    // Added in slot order, which showBacks() counts on.
    backs_.push_back(card->addImage(level_.series.back, {.size = cardSize}));
}

void CardTable::touch(int slot) {
    if (picks_.isMatched(slot)) return;
    Audio& audio = scene_.audio();
    // A press on an unmatched card silences the last voice or cheer, even if the pick then comes
    // to nothing.
    for (const Channel each : {channel::effect, channel::speech, channel::celebration}) audio.stop(each);

    const Pick pick = picks_.turn(slot);
    if (pick == Pick::nothing) return;
    // The wait of the pair before would otherwise settle in the middle of the new pick. A press
    // that counts for nothing has returned above and leaves that wait running.
    settling_.cancel();
    audio.play(click_, channel::effect);
    showBacks();
    if (pick == Pick::first) {
        audio.play(voiceOf(picks_.card(slot)), channel::speech);
        return;
    }
    const bool match = pick == Pick::match;
    speakThen(picks_.card(slot), (match ? shortCheers : shortComforts).any(scene_.random()));
    // A match settles after 50 ms; a mismatch stays up for 1750 ms, so that both cards can be
    // seen.
    settling_ = waits_.after(match ? matchSettles : mismatchShown, [this] { settle(); });
}

void CardTable::speakThen(const Card& card, const std::string& verdict) {
    const auto giveVerdict = [this, verdict](SoundEnd end) {
        // A voice that was cut short brings no verdict, so a quick next pick is not talked over.
        if (end == SoundEnd::playedOut) scene_.audio().play(scene_.audio().load(verdict), channel::speech);
    };
    if (level_.series.voicesSecondCard) {
        waits_.play(voiceOf(card), channel::speech, giveVerdict);
    } else {
        // Without a voice to wait for, the verdict comes at once, as if one had played out.
        giveVerdict(SoundEnd::playedOut);
    }
}

Sound CardTable::voiceOf(const Card& card) const {
    if (card.face == Face::small) return scene_.sfx().alphasound(card.letter);
    return scene_.audio().load(card.face == Face::animal ? card.letter.animalNamePath() : card.letter.secondTakePath());
}

void CardTable::settle() {
    picks_.settle();
    showBacks();
    if (picks_.allMatched()) waits_.after(level_.series.finalWait, onFinished_);
}

void CardTable::showBacks() {
    int slot = 0;
    for (const auto& back : backs_) back->visible = !picks_.isUp(slot++);
}

} // namespace pellumire::memory
