#include "parent/controls.h"
#include "parent/scenes.h"
#include "parent/shortcuts.h"
#include "ui/background.h"
#include "ui/hide_rule.h"

namespace pellumire::parent {
namespace {

constexpr float labelSize = 45;
constexpr float labelsX = -420;
/// The rows are so close that a caption only just fits between two rings.
constexpr Captions captions{.size = labelSize, .rise = 46};

/// The centre of the switch whose top left corner is given.
constexpr Vec switchAt(float left, float top) {
    return {left + radioSize.width / 2, top + radioSize.height / 2};
}

/// Sets the child's progress directly, so that a tester can reach any state at once. Only the book levels and the
/// finger swipe are saved here; the rest waits for the next save.
class HiddenMenu final : public AppScene {
public:
    explicit HiddenMenu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgwhite2.jpg");
        view().addText("Hidden Stuff", {.size = 50, .at = centre() + Vec{0, -275}, .color = {1, 0, 0}});

        addRow(
            "Trophies:", labelsX,
            {{"trophiesYesButton", "Yes", switchAt(-250, -170), false, [this] { setAllTrophies(settings(), true); }},
             {"trophiesNoButton", "No", switchAt(-150, -170), false, [this] { setAllTrophies(settings(), false); }}});
        addRow(
            "Hidden Win:", 55,
            {{"hidewinnersYesButton", "Yes", switchAt(250, -170), false, [this] { tracking().wemblepushed = false; }},
             {"hidewinnersNoButton", "No", switchAt(320, -170), false, [this] { tracking().wemblepushed = true; }}});
        addLevelRow("Bal Level:", "bgame", -80, balloonLevelCount,
                    [this](int done) { setBalloonLevelsDone(settings(), done); });
        addLevelRow("Flap Level:", "fgame", 10, flyingLevelCount,
                    [this](int done) { setFlyingLevelsDone(settings(), done); });
        addLevelRow("Book Level:", "booklevel", 105, bookLevelCount, [this](int done) {
            setBookLevelsDone(settings(), done);
            save();
        });

        addShortcut("Bonus 299", 10, [this] { settings().flyingBonus = 299; });
        addShortcut("ABC done", 100, [this] { finishAbcBook(settings()); });
        addShortcut("Finger swipe", 190, [this] {
            settings().fingerSwipe = settings().fingerSwipe == false;
            save();
        });
        addDoneButton(*this, [this] { scenes().open("creditspage"); });
    }

private:
    void addRow(const std::string& label, float labelX, const std::vector<Choice>& choices) {
        addRowLabel(*this, label, labelSize, {labelX, choices.front().at.y});
        addRadioRow(*this, choices, captions);
    }

    /// A switch for each number of levels done, from "none" up.
    void addLevelRow(const std::string& label, const std::string& id, float top, int levelCount,
                     const std::function<void(int done)>& set) {
        std::vector<Choice> choices;
        for (int done = 0; done <= levelCount; ++done) {
            choices.push_back({.id = id + std::to_string(done) + "Button",
                               .caption = done == 0 ? "none" : std::to_string(done),
                               .at = switchAt(-240 + 60 * static_cast<float>(done), top),
                               .action = [set, done] { set(done); }});
        }
        addRow(label, labelsX, choices);
    }

    void addShortcut(const std::string& label, float y, std::function<void()> action) {
        // Clear of the last balloon switch.
        constexpr float x = 350;
        addGreyButton(*this, {.label = label, .labelSize = 30, .at = {x, y}},
                      {.exclusive = false, .action = std::move(action)});
    }

    void willHide() override { silenceChannels(*this, {.report = true}); }
};

} // namespace

SceneFactory hiddenMenu() {
    return sceneOf<HiddenMenu>();
}

} // namespace pellumire::parent
