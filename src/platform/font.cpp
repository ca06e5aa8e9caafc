/*
 * Measures and draws lines of text with SDL_ttf, using one font at changing sizes. Widths and ink
 * rectangles are worked out once for each line, at the measuring size, and kept in ems, so callers
 * can scale them to any size. Measuring and drawing share the one open font, so each sets the size
 * it needs first.
 */
#include "platform/font.h"

#include <stdexcept>

namespace pellumire {
namespace {

constexpr const char* fontPath = "assets/fonts/Andika-Bold.ttf";
// Measuring at one size keeps every layout the same on every screen.
constexpr int measuringSize = 200;

} // namespace

// SDL_ttf goes on reading from these bytes while the font is open, so they must outlive it.
Font::Font(Files& files) : bytes_(files.readAsset(fontPath).value_or("")), pixelsPerEm_(measuringSize) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string{"text cannot be drawn: "} + TTF_GetError());
    font_.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, measuringSize));
    if (!font_) throw std::runtime_error(std::string{fontPath} + " is missing from the data folder, or damaged");
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
}

Font::~Font() {
    // Closed by hand, because members are destroyed only after this body, when TTF_Quit would
    // already have run.
    font_.reset();
    TTF_Quit();
}

void Font::setSize(int pixelsPerEm) {
    if (pixelsPerEm != pixelsPerEm_) TTF_SetFontSize(font_.get(), pixelsPerEm);
    pixelsPerEm_ = pixelsPerEm;
}

float Font::widthOf(const std::string& line) {
    const auto [entry, isNew] = widths_.try_emplace(line);
    if (isNew) {
        int width = 0;
        setSize(measuringSize);
        TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        entry->second = static_cast<float>(width) / measuringSize;
    }
    return entry->second;
}

Rect Font::inkOf(const std::string& line) {
    const auto [entry, isNew] = inks_.try_emplace(line);
    if (isNew) {
        // The drawn pixels lose their clear border, and where they lay is where the ink is.
        const Line drawn = rasterise(line, measuringSize);
        // A line without ink, such as one of spaces, keeps the empty rectangle, and is not drawn
        // again to find that out.
        if (drawn.pixels.width == 0) return entry->second;
        const Rect& piece = drawn.pixels.place;
        const auto [width, height] = drawn.size;
        // Turns a fraction of the image into ems from the pen: 0.1 of a height of 300, with the
        // baseline at 220, gives (30 - 220) / 200 = -0.95, above the baseline.
        const auto ems = [&](float fraction, float size, float pen) { return (fraction * size - pen) / measuringSize; };
        entry->second = {ems(piece.left, width, drawn.pen.x), ems(piece.top, height, drawn.pen.y),
                         ems(piece.right, width, drawn.pen.x), ems(piece.bottom, height, drawn.pen.y)};
    }
    return entry->second;
}

Font::Line Font::rasterise(const std::string& line, int pixelsPerEm, int outline) {
    using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
    setSize(pixelsPerEm);
    TTF_SetFontOutline(font_.get(), outline);
    const Surface drawn{TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255})};
    // The outline is a setting of the shared font; left on, it would widen what widthOf measures
    // next.
    TTF_SetFontOutline(font_.get(), 0);
    const Surface surface{drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr};
    if (!surface) return {};
    return {.pixels = Pixels::ofSurface(*surface),
            .size = {static_cast<float>(surface->w), static_cast<float>(surface->h)},
            .pen = {static_cast<float>(outline), static_cast<float>(TTF_FontAscent(font_.get()) + outline)}};
}

} // namespace pellumire
