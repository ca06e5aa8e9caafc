/*
 * Runs the levels in which balloons are popped to spell words. rules_ picks the word and decides
 * whether a popped letter fits; the code here turns its answers into letters, pictures, sounds and
 * strikes. start() sets up the first word and the spawning, judge() handles each pop, and a
 * completed word leads through completeWord() to the next setUpWord() after a break. The index
 * from rules_ serves words_, clips_ and pictures_ alike, so the three must keep the same order.
 */
#include "app/cheers.h"
#include "balloon/game.h"
#include "balloon/rules.h"
#include "balloon/words.h"

namespace pellumire::balloon {
namespace {

std::vector<std::string> textsOf(const std::vector<Word>& words) {
    std::vector<std::string> texts;
    texts.reserve(words.size());
    for (const Word& word : words) texts.push_back(word.text);
    return texts;
}

/// Ten words, each spoken again and again until it is spelt. A shown word stands there faintly; a heard one has only
/// a bar for each letter, and its picture from the book.
class SpellTheWord final : public WayOfPlaying {
public:
    explicit SpellTheWord(Game& game) : game_(game) {
        Group& cues = game.cues();
        const Vec centre = game.centre();
        for (const Word& word : words_) {
            clips_.push_back(game.audio().load(word.audioPath));
            // Pictures exist for heard words alone. In the other mode pictures_ stays empty, so
            // each use of it must be guarded by heard().
            if (!heard()) continue;
            pictures_.push_back(
                cues.addImage(word.picturePath,
                              {.size = {1920, 1212}, .at = centre + Vec{100, 150}, .scale = 0.35F, .visible = false}));
        }
        for (const float side : {-1.F, 0.F, 1.F}) {
            letters_.push_back(
                cues.addText("", {.size = 200, .at = centre + Vec{110 * side, -150}, .color = palette::steelBlue}));
            if (!heard()) continue;
            cues.addRectangle({.size = {60, 8},
                               .at = centre + Vec{105 * side, -65},
                               .radius = 3,
                               .fill = palette::steelBlue.faded(0.4F)});
        }
    }

    void start() override {
        setUpWord();
        game_.field().startCleanupCheck();
        wordRepeat_ = game_.running().every(5s, [this] {
            // resume() restarts the repeat even if the game was paused during the break between
            // two words. The check then keeps the finished word from being spoken.
            if (!wordBreak_.active()) sayWord();
        });
        game_.startSpawning([this] { game_.field().release(rules_.deal(game_.random())); });
    }

    void judge(const Pop& pop) override {
        if (!rules_.accept(pop.letter)) {
            game_.strike(marks_);
            return;
        }
        // accept() has already counted this letter, hence the minus one: after the first right
        // letter lettersDone() is 1 and letters_[0] is lit.
        letters_[rules_.lettersDone() - 1]->alpha = 1;
        game_.field().rollBonus(pop);
        game_.audio().play(game_.sfx().alphasound(pop.letter), channel::letterSound);
        if (rules_.wordComplete()) completeWord();
    }

    void pause() override { wordRepeat_.pause(); }
    void resume() override { wordRepeat_.resume(); }

private:
    bool heard() const { return game_.level().mode == Mode::heardWord; }
    void sayWord() const { game_.audio().play(clips_[rules_.wordIndex()], channel::celebration); }

    void setUpWord() {
        // The old picture has to go before nextWord() changes the index that finds it.
        if (heard()) pictures_[rules_.wordIndex()]->hide();
        rules_.nextWord(game_.random());
        const Word& word = words_[rules_.wordIndex()];
        for (std::size_t place = 0; place < letters_.size(); ++place) {
            // There are three places. A two-letter word leaves the last one empty, since substr(2,
            // 1) at its end gives an empty string; a one-letter word would make it throw.
            letters_[place]->setText(word.text.substr(place, 1));
            letters_[place]->alpha = heard() ? 0 : faintCue;
        }
        sayWord();
        if (!heard()) return;
        pictures_[rules_.wordIndex()]->show();
        game_.log("Total pages is " + std::to_string(pictures_.size()));
        game_.log("Total wordset is " + std::to_string(words_.size()));
        game_.log("Current wordset is " + word.text);
        game_.log("Current page image is " + word.picturePath);
        game_.log("pickedword variable is " + std::to_string(rules_.wordIndex() + 1));
        game_.log("picked wordindx is " + std::to_string(rules_.poolPlace() + 1));
    }

    void completeWord() {
        counter_.show(rules_.wordsDone());
        game_.running().after(
            500ms, [this] { game_.audio().play(game_.audio().load(shortCheers.any(game_.random())), channel::song); });
        // Tested after the counter and the cheer are set, so the last word has them too. No
        // further word is then set up.
        if (rules_.finished()) {
            game_.finish();
            return;
        }
        wordRepeat_.pause();
        wordBreak_ = game_.running().after(1500ms, [this] {
            setUpWord();
            wordRepeat_.resume();
        });
    }

    Game& game_;
    // Must stay above rules_: members are built in the order of their declaration, and rules_
    // reads the words.
    const std::vector<Word> words_ = wordSet();
    Spelling rules_{textsOf(words_)};
    StrikeMarks marks_{game_, game_.cues(), StrikeMarks::Place::topRight};
    Counter counter_{game_.cues(), Spelling::wordsToSpell};
    std::vector<Sound> clips_;
    std::vector<Ref<Image>> pictures_;
    std::vector<Ref<Text>> letters_;
    Handle wordRepeat_;
    Handle wordBreak_;
};

} // namespace

std::unique_ptr<WayOfPlaying> spellWord(Game& game) {
    return std::make_unique<SpellTheWord>(game);
}

} // namespace pellumire::balloon
