#include "platform/owned.h"
#include "platform/picture_file.h"
#include "platform/renderer.h"
#include "support/scratch_folder.h"
#include "support/stage.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <ranges>

namespace pellumire {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Baked as the app's pictures are, at two pixels to a unit.
std::string baked(const std::string& name) {
    return std::string{TEST_PICTURES} + "/" + name;
}

std::string contentsOf(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator{file}, {}};
}

class Drawing : public Stage {
protected:
    explicit Drawing(Size screen = narrowScreen) : Stage(screen) {}

    /// A clear 400 x 200 file with white rectangles on it. Its path is absolute, so it is found from any folder.
    std::string picture(const std::vector<SDL_Rect>& painted, Uint8 alpha = 255) {
        const Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32)};
        for (const SDL_Rect& rect : painted)
            SDL_FillRect(surface.get(), &rect, SDL_MapRGBA(surface->format, 255, 255, 255, alpha));
        std::string path = folder.path() / (std::to_string(++files_) + ".png");
        IMG_SavePNG(surface.get(), path.c_str());
        return path;
    }

    void look() {
        const std::string path = folder.path() / "screen.png";
        player.screenshot(path);
        screen_.reset(IMG_Load(path.c_str()));
    }
    int redAt(int x, int y, int channel = 0) const {
        return static_cast<const Uint8*>(
            screen_->pixels)[y * screen_->pitch + x * screen_->format->BytesPerPixel + channel];
    }
    int greenAt(int x, int y) const { return redAt(x, y, 1); }

    ScratchFolder folder;

private:
    Surface screen_;
    int files_ = 0;
};

TEST_F(Drawing, ATrimmedSpriteFrameLandsWhereItWasPainted) {
    const Sheet sheet{picture({{0, 0, 200, 200}, {320, 150, 40, 20}}), {200, 200}};
    view().addSprite(sheet, {{.start = 2}}, {.at = {500, 300}, .anchor = {0, 0}});
    look();
    EXPECT_THAT((std::vector{redAt(619, 460), redAt(620, 450), redAt(659, 469), redAt(660, 460), redAt(500, 300)}),
                ElementsAre(0, 255, 255, 0, 0));
}

TEST_F(Drawing, OpacityAndAdditiveBlendingMixWithWhatIsBehind) {
    view().addRectangle({.size = {960, 640}, .at = player.centre(), .fill = Color::grey(0.4F)});
    const std::string half = picture({{0, 0, 400, 200}}, 128);
    view().addImage(half, {.size = {100, 100}, .at = {100, 100}, .alpha = 0.5F});
    view().addImage(half, {.size = {100, 100}, .at = {300, 100}, .blend = Blend::additive});
    view().addRectangle(
        {.size = {100, 100}, .at = {500, 100}, .radius = 30, .fill = black.faded(0.5F), .borderWidth = 6});
    look();
    EXPECT_NEAR(redAt(100, 100), 140, 2);
    EXPECT_NEAR(redAt(300, 100), 230, 2);
    EXPECT_NEAR(redAt(500, 100), 51, 2);
    EXPECT_EQ(redAt(450, 100), 255);
    EXPECT_EQ(redAt(451, 51), 102);
}

TEST_F(Drawing, ThinLinesFadeEvenlyWhenAPictureIsShrunk) {
    std::vector<SDL_Rect> stripes;
    for (int x = 0; x < 400; x += 4) stripes.push_back({x, 0, 1, 200});
    view().addImage(picture(stripes), {.size = {400, 200}, .at = {100, 100}, .scale = 0.145F});
    look();
    for (int x = 80; x < 120; ++x) EXPECT_NEAR(redAt(x, 100), 64, 4) << x;
}

TEST_F(Drawing, AnOutlineRunsEvenlyAroundEveryLetter) {
    view().addRectangle({.size = {960, 640}, .at = player.centre(), .fill = black});
    view().addText("l", {.size = 400, .at = player.centre(), .outlineWidth = 10, .outline = {1, 0, 0}});
    look();
    // Across the stem: black, the edge, the white letter, the edge, black.
    std::vector<std::pair<char, int>> runs;
    for (int x = 380; x < 580; ++x) {
        const int red = redAt(x, 320);
        const char seen = red < 128 ? 'k' : greenAt(x, 320) < 128 ? 'r' : 'w';
        if (runs.empty() || runs.back().first != seen) runs.emplace_back(seen, 0);
        ++runs.back().second;
    }
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(std::string({runs[0].first, runs[1].first, runs[2].first, runs[3].first, runs[4].first}), "krwrk");
    EXPECT_NEAR(runs[1].second, 10, 1.5);
    EXPECT_NEAR(runs[3].second, 10, 1.5);
}

TEST_F(Drawing, AMissingOrDamagedPictureIsNamedOnceAndLeftOut) {
    const auto bands = [](const std::string& name) {
        std::vector<std::string> bands;
        const std::string whole = contentsOf(baked(name));
        const auto file = readPictureFile(whole);
        for (const auto& band : file.value().bands) bands.emplace_back(band.bytes);
        return bands;
    };
    const auto joined = [](const std::vector<std::string>& bands, std::size_t from, std::size_t to) {
        std::string file;
        for (std::size_t band = from; band < to; ++band) file += bands[band];
        return file;
    };
    const auto ramp = bands("ramp.png");
    auto streaked = bands("ramp.jpg");
    streaked[3][streaked[3].size() - 40] ^= 0x55;
    const std::vector<std::pair<std::string, std::string>> damage{
        {"notapicture.png", "not a picture"},
        {"cutinaband.png", contentsOf(baked("cells.png")).substr(0, contentsOf(baked("cells.png")).size() - 20)},
        {"cutinaband.jpg", contentsOf(baked("ramp.jpg")).substr(0, contentsOf(baked("ramp.jpg")).size() - 20)},
        {"cutbetweenbands.png", joined(ramp, 0, 5)},
        {"bandleftout.png", joined(ramp, 0, 2) + joined(ramp, 3, ramp.size())},
        {"streaked.jpg", joined(streaked, 0, streaked.size())},
    };
    std::vector<std::string> damaged;
    for (const auto& [name, bytes] : damage) {
        damaged.push_back(folder.path() / name);
        std::ofstream{damaged.back(), std::ios::binary} << bytes;
    }
    for (int round = 0; round < 2; ++round) {
        view().addImage("missing.png", {.size = {100, 100}});
        for (const std::string& path : damaged) view().addImage(path, {.size = {100, 100}});
        look();
    }
    std::vector<testing::Matcher<std::string>> named{HasSubstr("missing.png is missing")};
    for (const auto& [name, bytes] : damage) named.push_back(HasSubstr(name + " is damaged"));
    EXPECT_THAT(player.takeWarnings(), testing::UnorderedElementsAreArray(named));
}

TEST_F(Drawing, BandsOfAPictureMeetWithoutASeamAtAnySize) {
    for (const char* name : {"ramp.png", "ramp.jpg"}) {
        for (const float scale : {1.5F, 1.F, 0.7F, 0.4F}) {
            SCOPED_TRACE(testing::Message() << name << " at " << scale);
            view().removeChildren();
            view().addImage(baked(name), {.size = {16, 32}, .at = {200, 200}, .scale = scale, .anchor = {0, 0}});
            look();
            const float rows = 32 * scale;
            for (int y = 1; y + 1 < static_cast<int>(rows); ++y) {
                EXPECT_NEAR(redAt(204, 200 + y), 255 * (static_cast<float>(y) + 0.5F) / rows, 4) << y;
            }
        }
    }
}

TEST_F(Drawing, ATurnedPictureIsFilledOnlyAroundItsPaint) {
    // A cross, whose box is clear in its four corners.
    view().addImage(picture({{0, 80, 400, 40}, {180, 0, 40, 200}}),
                    {.size = {400, 200}, .at = {480, 320}, .rotation = 45});
    look();
    const Renderer::Fill before = player.renderer().fill();
    player.renderer().forget();
    look();
    const double filled = player.renderer().fill().pixels - before.pixels - (960.0 * 640);
    // The ends of both arms are there, and far less than the turned box around the whole is filled.
    EXPECT_THAT((std::vector{redAt(617, 457), redAt(547, 253), redAt(342, 182), redAt(412, 387)}), testing::Each(255));
    const double turnedBox = std::pow((400 + 200) / std::sqrt(2.0), 2);
    EXPECT_LT(filled, 0.7 * turnedBox);
    EXPECT_GT(filled, 400.0 * 200 / 2);
}

class DenseDrawing : public Drawing {
protected:
    DenseDrawing() : Drawing({1920, 1280}) {}
};

TEST_F(DenseDrawing, ASheetWithTwoPixelsToAUnitIsDrawnSharpOnAScreenAsDense) {
    view().addSprite({baked("cells.png"), {100, 60}}, {{.start = 2}}, {.at = {100, 100}, .anchor = {0, 0}});
    look();
    // The line is a unit wide, and the other cell's red lies under where it is drawn.
    EXPECT_THAT((std::vector{redAt(299, 260), redAt(300, 260), redAt(301, 260), redAt(302, 260)}),
                ElementsAre(Le(8), Ge(247), Ge(247), Le(8)));
}

/// Whether the screen is shown after each frame, as a window's is, so that the renderer may keep the last frame on
/// the screen itself; otherwise it keeps it on a canvas.
class DrawingOverTheLastFrame : public Drawing, public testing::WithParamInterface<bool> {
protected:
    Surface shot(const std::string& name) {
        const std::string path = folder.path() / name;
        player.screenshot(path);
        if (GetParam()) player.renderer().present();
        return Surface{IMG_Load(path.c_str())};
    }

    /// Those with a channel that differs by more than `tolerance`.
    static int differingPixels(const Surface& one, const Surface& other, int tolerance = 0) {
        int differing = 0;
        const int bytes = one->format->BytesPerPixel;
        for (int y = 0; y < one->h; ++y) {
            const auto* row = static_cast<const Uint8*>(one->pixels) + y * one->pitch;
            const auto* otherRow = static_cast<const Uint8*>(other->pixels) + y * other->pitch;
            for (int x = 0; x < one->w * bytes; x += bytes) {
                differing += std::ranges::any_of(std::views::iota(x, x + bytes),
                                                 [&](int at) { return std::abs(row[at] - otherRow[at]) > tolerance; })
                                 ? 1
                                 : 0;
            }
        }
        return differing;
    }

    double filledSince(const Renderer::Fill& before) { return player.renderer().fill().pixels - before.pixels; }

    struct Still {
        Ref<Image> stage;
        /// Where the star passes over it.
        Ref<Shape> sign;
    };
    /// The stage, a sign on it, a star over them and the curtains over that.
    Still stageWithAStar() {
        auto stage = view().addImage("assets/images/bgstage2.jpg", {.size = {1570, 720}, .at = player.centre()});
        auto sign = view().addRectangle({.size = {120, 80}, .at = {360, 235}, .fill = {0.9F, 0.5F, 0.1F}});
        star_ = view().addImage(picture({{0, 0, 400, 200}}, 200), {.size = {40, 20}, .at = {100, 100}, .rotation = 10});
        view().addImage("assets/images/bgstage2OL.png", {.size = {1570, 720}, .at = player.centre()});
        return {stage, sign};
    }
    /// Frames in which the star moves, drawn over the last one.
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            star_->position += Vec{3.3F, 1.7F};
            player.renderer().draw(engine().compose(), engine().content());
            if (GetParam()) player.renderer().present();
        }
    }
    bool matchesTheFrameDrawnWhole() {
        const Surface drawn = shot("drawn.png");
        player.renderer().forget();
        return differingPixels(drawn, shot("whole.png"), 1) == 0;
    }

private:
    Ref<Image> star_;
};

TEST_P(DrawingOverTheLastFrame, ShowsWhatTheFrameDrawnWholeShows) {
    view().addRectangle({.size = {960, 640}, .at = player.centre(), .fill = Color::grey(0.4F)});
    // Painted at both ends and clear in the middle, which is left out.
    const auto ends =
        view().addImage(picture({{0, 0, 60, 200}, {340, 0, 60, 200}}), {.size = {400, 200}, .at = {300, 200}});
    const auto turned =
        view().addImage(picture({{50, 50, 300, 100}}, 200), {.size = {400, 200}, .at = {500, 400}, .rotation = 30});
    const auto label = view().addText("Abc", {.size = 80, .at = {600, 150}, .outlineWidth = 4, .outline = {1, 0, 0}});
    const auto panel =
        view().addRectangle({.size = {200, 120}, .at = {250, 450}, .radius = 20, .fill = black.faded(0.5F)});
    // Solid, which hides what lies beneath its middle.
    const auto solid =
        view().addImage(picture({{0, 0, 400, 200}}), {.size = {200, 100}, .at = {350, 250}, .rotation = 20});
    const Surface first = shot("first.png");

    ends->position += Vec{13.3F, 7.1F};
    turned->rotation = 41;
    label->color = {0.2F, 0.9F, 0.3F};
    panel->hide();
    solid->rotation = 25;
    view().addImage(picture({{100, 0, 200, 200}}), {.size = {400, 200}, .at = {700, 500}, .alpha = 0.6F});
    shot("second.png");
    ends->toFront();
    ends->position += Vec{-40.6F, 120.2F};
    panel->show();
    const Surface third = shot("third.png");

    player.renderer().forget();
    const Surface whole = shot("whole.png");
    EXPECT_GT(differingPixels(first, whole), 10000);
    // Where a piece is cut at the edge of an area, the place in its texture is found again for the cut, and a pixel
    // on a turned edge may round to the next value.
    EXPECT_EQ(differingPixels(third, whole, 1), 0);
    EXPECT_LT(differingPixels(third, whole), 20);
}

TEST_P(DrawingOverTheLastFrame, FillsOnlyAroundWhatChanged) {
    view().addImage("assets/images/bgstage2.jpg", {.size = {1570, 720}, .at = player.centre()});
    const auto star = view().addImage(picture({{0, 0, 400, 200}}), {.size = {40, 20}, .at = {100, 100}});
    view().addImage("assets/images/bgstage2OL.png", {.size = {1570, 720}, .at = player.centre()});
    shot("first.png");
    // Straight onto the screen, and then, where it is not shown, whole onto a canvas.
    shot("second.png");
    const Renderer::Fill before = player.renderer().fill();
    shot("unchanged.png");
    const double unchanged = filledSince(before);
    star->position += Vec{0.5F, 0};
    shot("moved.png");
    const double moved = filledSince(before) - unchanged;

    constexpr double screen = 960.0 * 640;
    // The copy from the canvas to the screen fills it once.
    const double shown = GetParam() ? 0 : screen;
    EXPECT_EQ(unchanged, shown);
    // The star, and the background and the curtains behind and over it, in the cells of 32 pixels that it touches:
    // at most six, and none of the picture in between.
    EXPECT_GT(moved - shown, 40.0 * 20);
    EXPECT_LT(moved - shown, 3 * 96.0 * 64);
}

TEST_P(DrawingOverTheLastFrame, LeavesOutWhatATurnedPictureHidesWhole) {
    view().addRectangle({.size = {960, 640}, .at = player.centre(), .fill = Color::grey(0.4F)});
    const auto beneath = view().addImage(picture({{0, 0, 400, 200}}), {.size = {40, 20}, .at = {300, 250}});
    view().addImage(picture({{0, 0, 400, 200}}), {.size = {400, 200}, .at = {300, 250}, .rotation = 30});
    for (const char* name : {"first.png", "second.png", "third.png"}) shot(name);
    const Renderer::Fill before = player.renderer().fill();
    beneath->position += Vec{0.5F, 0};
    shot("moved.png");

    // The picture beneath changes six cells of 32 pixels, all under the turned one's solid middle: only
    // that is drawn again there, and not the background and the picture beneath it as well.
    const double shown = GetParam() ? 0 : 960.0 * 640;
    EXPECT_GT(filledSince(before) - shown, 0);
    EXPECT_LE(filledSince(before) - shown, 6 * 32.0 * 32);
}

TEST_P(DrawingOverTheLastFrame, CopiesWhatStandsStillUnderTheChangesFromABackdrop) {
    const auto stage = stageWithAStar().stage;
    frames(30);
    EXPECT_EQ(player.renderer().fill().copied, 0);
    // After a second or so of changes over it, the stage is copied from where it was drawn once.
    frames(40);
    const Renderer::Fill before = player.renderer().fill();
    frames(1);
    EXPECT_GT(player.renderer().fill().copied, before.copied);
    EXPECT_TRUE(matchesTheFrameDrawnWhole());

    frames(70);
    stage->position += Vec{1, 0};
    frames(1);
    EXPECT_TRUE(matchesTheFrameDrawnWhole());
}

TEST_P(DrawingOverTheLastFrame, ABackdropGoesWithAnyChangeToWhatItHolds) {
    const std::vector<std::pair<const char*, std::function<void(const Still&)>>> changes{
        {"the stage faded", [](const Still& still) { still.stage->alpha = 0.5F; }},
        {"the sign faded", [](const Still& still) { still.sign->alpha = 0.5F; }},
        {"the sign hidden", [](const Still& still) { still.sign->hide(); }},
        {"the sign removed", [](const Still& still) { still.sign->remove(); }},
    };
    // While the backdrop is being read, and once it is copied from.
    for (const int before : {63, 75}) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(testing::Message() << name << " after " << before << " frames");
            view().removeChildren();
            const Still still = stageWithAStar();
            // So that the stage and the sign stand still from the first frame, whatever the last case left.
            player.renderer().forget();
            frames(before);
            change(still);
            // Long enough for the bands read before the change to be copied from, were they kept.
            frames(12);
            EXPECT_TRUE(matchesTheFrameDrawnWhole());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KeptOnACanvasOrOnTheScreen, DrawingOverTheLastFrame, testing::Bool());

} // namespace
} // namespace pellumire
