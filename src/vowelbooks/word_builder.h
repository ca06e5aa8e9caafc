#pragma once

#include "ui/loose_letter.h"
#include "vowelbooks/word_slots.h"

namespace pellumire::vowelbooks {

enum class LetterSupply { none, dragLetters, keyboard };

struct WordBuilderDef {
    std::string word;
    bool forceOrder = false;
    LetterSupply supply = LetterSupply::none;
    /// How much of the word shows before it is built. Where nothing does, each slot has a mark.
    float hintAlpha = 1;
    /// Whether the keyboard's tiles can be taken. The drag letters always can.
    std::function<bool()> keyboardEnabled;
    std::function<void()> onBuilt;
};

/// One page's word, and the letters that the child builds it from.
class WordBuilder {
public:
    /// `motions` owns the slides and bounces.
    WordBuilder(AppScene& scene, Group& parent, Scope& motions, WordBuilderDef def);
    WordBuilder(const WordBuilder&) = delete;
    WordBuilder& operator=(const WordBuilder&) = delete;
    ~WordBuilder() { group_->remove(); }

    /// The built word swells once.
    void pulse(const std::function<void()>& atPeak);

private:
    void addSlot(int slot);
    void addDragLetters();
    void drop(LooseLetter& letter, Vec finger);
    void placeDragLetter(LooseLetter& letter, int slot);
    void placeTile(LooseLetter& tile, int slot);
    void refuseByOrder();
    void playOrderInstruction();
    bool usesKeyboard() const { return def_.supply == LetterSupply::keyboard; }
    float restingScale() const;
    Vec placeOf(int slot) const { return scene_.centre() + slotCentre(slot); }

    AppScene& scene_;
    Scope motions_;
    WordBuilderDef def_;
    WordSlots slots_;
    Ref<Group> group_;
    Ref<Sprite> hintArrow_;
    std::vector<Ref<Text>> wordLetters_;
    /// What spells the word so far, and pulses when it is whole.
    std::vector<Ref<Node>> placed_;
};

} // namespace pellumire::vowelbooks
