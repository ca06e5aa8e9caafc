#pragma once

#include "engine/content_area.h"
#include "platform/font.h"
#include "platform/picture_cache.h"

#include <map>
#include <tuple>

namespace pellumire {

/// Draws frames into a window with OpenGL.
class Renderer {
public:
    /// Throws when the window cannot have an OpenGL renderer.
    Renderer(SDL_Window& window, Font& font, PictureCache& pictures);

    /// In pixels, which on a dense screen are more than the window's points.
    Size screenSize() const;
    void draw(const Frame& frame, const ContentArea& content);
    void present() { SDL_RenderPresent(renderer_.get()); }
    /// Saves what has been drawn and not yet presented.
    bool savePng(const std::string& path) const;

private:
    struct CachedLine {
        Texture texture;
        /// From the unit square to pixels around the start of the baseline.
        Transform aroundPen;
        std::int64_t lastFrame = 0;
    };

    void drawItem(const DrawnPicture& picture);
    void drawItem(const DrawnText& text);
    void drawItem(const DrawnShape& shape);
    CachedLine& lineFor(const std::string& text, int pixelsPerEm, int outline);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Font& font_;
    PictureCache& pictures_;
    /// By size, outline and text.
    std::map<std::tuple<int, int, std::string>, CachedLine> lines_;
    ContentArea content_;
    std::int64_t frame_ = 0;
};

} // namespace pellumire
