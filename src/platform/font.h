#pragma once

#include "engine/platform.h"
#include "platform/owned.h"
#include "platform/pixels.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace pellumire {

/// Andika Bold, the app's one font, at any size.
class Font final : public Typeface {
public:
    /// A line in white, in an image of `size` pixels with the start of its baseline at `pen`.
    struct Line {
        Pixels pixels;
        Size size;
        Vec pen;
    };

    /// Throws when the data folder lacks the font.
    explicit Font(Files& files);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font() override;

    float widthOf(const std::string& line) override;
    Rect inkOf(const std::string& line) override;
    /// With an outline, the line's edge of that many pixels: its letters made bolder by it all round.
    Line rasterise(const std::string& line, int pixelsPerEm, int outline = 0);

private:
    void setSize(int pixelsPerEm);

    std::string bytes_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    int pixelsPerEm_ = 0;
    std::unordered_map<std::string, float> widths_;
    std::unordered_map<std::string, Rect> inks_;
};

} // namespace pellumire
