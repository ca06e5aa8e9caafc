/*
 * Asks for three digits written as words and lets the adult through when the same digits are
 * entered in the same order. The constructor makes a hidden word and a hidden digit for each key,
 * and drawWords() then reveals three of the words. Each press goes through enter(), which shows
 * the digit and either closes the overlay, waits for more or calls askAgain() for new words.
 * willHide() reports the outcome to the menu beneath by comparing asked_ with entered_, so both
 * must stay as they are until then.
 */
#include "parent/scenes.h"
#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/hide_rule.h"

#include <numeric>

namespace pellumire::parent {
namespace {

/// In the order of the keys.
constexpr std::array numberWords{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "zero"};
// Keys are numbered from 1 to 10, and key 10 stands for the digit 0.
constexpr int keyCount = numberWords.size();
constexpr int keysPerRow = 5;
constexpr std::size_t wordsAsked = 3;
constexpr Duration fadeOut = 400ms;

/// Keeps children out of the settings: it asks, in writing, for three digits.
class ParentalGate final : public AppScene {
public:
    explicit ParentalGate(App& app) : AppScene(app) {
        addPanel(*panel_, {.size = {780, 628}});
        panel_->addText("Are you an adult?  If so, enter the numbers below:",
                        {.size = 50, .at = {0, -150}, .box = {640, 300}, .align = Align::centre});
        // The menu's own labels would show through the panel just behind the words.
        panel_->addRectangle({.size = {620, 72}, .at = {0, -150}, .radius = 10, .fill = black});
        panel_->addRectangle({.size = {380, 72},
                              .at = {0, -50},
                              .radius = 10,
                              .fill = Color::grey(0.95F),
                              .border = palette::lightGrey.faded(0.8F),
                              .borderWidth = 5});
        ooops_ = panel_->addText("Ooops!  Try again.",
                                 {.size = 45, .at = {-5, -50}, .color = {1, 0.2F, 0.2F}, .visible = false});
        // Has to run before drawWords(), which shows texts from numerals_.
        for (int key = 1; key <= keyCount; ++key) addKey(key);
        addBoxButton(*this, *panel_, {.label = "Cancel", .size = {150, 75}, .at = {0, 255}, .fill = palette::red},
                     {.onPress = [this] { audio().stop(channel::speech); },
                      .action = [this] { scenes().hideOverlay(fadeOut); }});
        drawWords();
    }

private:
    /// What a key puts on the panel.
    struct Numeral {
        Ref<Text> word;
        Ref<Text> digit;
    };

    void addKey(int key) {
        // The remainder turns key 10 into "0" and leaves 1 to 9 as they are.
        const std::string digit = std::to_string(key % 10);
        const TextDef look{.size = 60, .color = palette::blue, .visible = false};
        numerals_[key] = {panel_->addText(numberWords.at(static_cast<std::size_t>(key - 1)), look),
                          panel_->addText(digit, look)};

        // Two rows of five, 120 apart. Key 7 is second in the lower row: x = -240 + 120 * (6 % 5)
        // = -120, y = 150.
        const Vec place{-240 + 120 * static_cast<float>((key - 1) % keysPerRow), key <= keysPerRow ? 60.F : 150.F};
        addBoxButton(
            *this, *panel_,
            {.label = digit, .size = {60, 60}, .at = place, .radius = 6, .fill = Color::grey(0.5F), .shade = 0.8F},
            {.sound = ButtonSound::none,
             .exclusive = false,
             .onPress = [this] { audio().play(sfx().buttonclick, channel::button); },
             .action = [this, key] { enter(key); }});
    }

    /// Shows a text as the next of a row of three, after those of the keys given.
    static void showNext(Text& text, const std::vector<int>& before, float spacing, float y) {
        // The number of earlier keys gives the place, centred on 0. With a spacing of 200 the
        // three words stand at -200, 0 and 200.
        text.position = {spacing * (static_cast<float>(before.size()) - 1), y};
        text.show();
    }

    void drawWords() {
        std::vector<int> pool(keyCount);
        std::iota(pool.begin(), pool.end(), 1);
        while (asked_.size() < wordsAsked) {
            // Taking the key out of the pool makes the three words differ. They have to, because
            // each key has a single word text, which can stand in one place.
            const int key = random().take(pool);
            // Must come before the key joins asked_, as the size of asked_ decides the position.
            showNext(*numerals_[key].word, asked_, 200, -150);
            asked_.push_back(key);
        }
    }

    void enter(int key) {
        ooops_->hide();
        showNext(*numerals_[key].digit, entered_, 100, -50);
        entered_.push_back(key);
        // Checked before the count, since a right answer also has three digits and would otherwise
        // be asked again.
        if (passed()) {
            scenes().hideOverlay(fadeOut);
        } else if (entered_.size() == wordsAsked) {
            askAgain();
        }
    }

    // Compares length as well as order, so one or two right digits do not pass. Two empty lists
    // would be equal, which is why new words are drawn in the constructor and right after each
    // clearing.
    bool passed() const { return entered_ == asked_; }

    void askAgain() {
        ooops_->show();
        // Hides the texts of every key, not just those in use, so the old words and digits are
        // gone before new ones are drawn.
        for (const Numeral& numeral : numerals_) {
            numeral.word->hide();
            numeral.digit->hide();
        }
        entered_.clear();
        // drawWords() adds words until asked_ holds three, so without this it would draw none.
        asked_.clear();
        drawWords();
    }

    void willShow() override { log("Parental gate will show just ran"); }

    void didShow() override {
        log("Parental gate did show just ran");
        audio().play(audio().load("assets/audio/instructions/finalsettingsmenu.mp3"), channel::speech);
    }

    void willHide() override {
        log("Parental gate will hide just ran");
        // Runs for Cancel as well. entered_ then holds fewer than three digits, so the menu
        // beneath is told false.
        scenes().reportToParent(passed());
        silenceChannels(*this);
    }

    void didHide() override { log("Parental gate did hide just ran"); }

    // These initialisers run before the constructor's body, which already needs the panel and room
    // for ten numerals.
    Ref<Group> panel_ = view().addGroup({.at = centre()});
    Ref<Text> ooops_;
    Numbered<Numeral> numerals_{keyCount};
    std::vector<int> asked_;
    std::vector<int> entered_;
};

} // namespace

SceneFactory parentalGate() {
    return sceneOf<ParentalGate>();
}

} // namespace pellumire::parent
