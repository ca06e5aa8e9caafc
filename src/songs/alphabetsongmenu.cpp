/*
 * Shows a menu of four songs, built from a constant table. For each entry addSinger() adds a
 * picture and a label, each with a second version for feedback, and wires both to open the same
 * scene. The trophy check is set up last in the constructor, runs when the menu has been shown,
 * and is cleared when it hides.
 */
#include "songs/scenes.h"
#include "songs/troupe.h"
#include "trophies/award.h"
#include "ui/background.h"
#include "ui/button.h"
#include "ui/hide_rule.h"

#include <array>

namespace pellumire::songs {
namespace {

struct Singer {
    const char* label;
    /// The umbrella bird is a sprite, and has none.
    const char* picture;
    const char* silhouette;
    /// Its place is from the centre of the content area.
    ImageDef look;
    // Counted from the middle of the row like the place in look, but set apart from it, as a label
    // need not sit right under its picture: -125 against -150 for Song #2.
    float labelX;
    const char* opens;
};

// At a scale of 0.3, 980 by 892 comes to about 294 by 268.
constexpr ImageDef animalAt(float x) {
    return {.size = {980, 892}, .at = {x, -10}, .scale = 0.3F};
}

/// Back to front.
constexpr std::array<Singer, 4> singers{{
    {"Song #4", "assets/images/j.png", "assets/images/abcjellyclick.png", animalAt(365), 380, "alphabetsongpiano"},
    {"Song #1", "assets/images/s.png", "assets/images/abcspiderclick.png", animalAt(-370), -370, "alphabetsongworld"},
    {"Song #2",
     nullptr,
     "assets/images/abcmonkeyclick.png",
     {.size = {378, 600}, .at = {-150, 0}, .scale = 0.425F},
     -125,
     "alphabetsongbeatbox"},
    {"Song #3", "assets/images/e.png", "assets/images/abcelephantclick.png", animalAt(140), 145, "alphabetsongasian"},
}};

/// The star of each song, and its name; either one starts it.
class Menu final : public AppScene {
public:
    explicit Menu(App& app) : AppScene(app) {
        app.setDebugMode();
        addBackground(*this, "assets/images/bgbrown2.jpg");
        view().addText("Songs", {.size = 80, .at = centre() + Vec{0, -260}, .color = palette::saddleBrown});
        const Button back = addBackButton(*this, view(), {.action = [this] { scenes().open("alphabetmenu"); }});
        const auto row = view().addGroup({.at = centre()});
        for (const Singer& singer : singers) addSinger(*row, singer);
        // Filled here and not in an initializer list, because it needs the back button, which is
        // made in this body. didShow() and willHide() use it without checking.
        award_.emplace(*this, AwardDef{.checkOrder = {Trophy::abcsongs},
                                       .controls = {back.group},
                                       .firstJingle = "assets/audio/abcsongs/MerrowSong.mp3",
                                       .nothingDueLine = "no new trophy"});
    }

private:
    void addSinger(Group& row, const Singer& singer) {
        // Capturing the entry by reference works only because singers lives as long as the
        // program; a temporary entry would leave the reference dangling.
        const Press press{.action = [this, &singer] { scenes().open(singer.opens); }};
        const Ref<Image> picture = singer.picture != nullptr ? row.addImage(singer.picture, singer.look)
                                                             : Ref<Image>{addUmbrellaBird(row, singer.look)};
        wireButton(*this, picture, {row.addImage(singer.silhouette, singer.look), Feedback::glow}, press);

        const auto addLabel = [&](Color color) {
            return row.addText(singer.label, {.size = 50, .at = {singer.labelX, 180}, .color = color});
        };
        // The brown label is added first, so that the white one, made next at the same spot, lies
        // over it when it flashes.
        const auto label = addLabel(palette::saddleBrown);
        wireButton(*this, label, {addLabel(white), Feedback::flash}, press);
    }

    void didShow() override { award_->check(); }

    void willHide() override {
        silenceChannels(*this, {.spareLoadingCue = true});
        award_->clear();
    }

    std::optional<Award> award_;
};

} // namespace

SceneFactory menu() {
    return sceneOf<Menu>();
}

} // namespace pellumire::songs
