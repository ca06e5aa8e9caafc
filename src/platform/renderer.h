#pragma once

#include "engine/content_area.h"
#include "platform/clipped_geometry.h"
#include "platform/font.h"
#include "platform/picture_cache.h"

#include <map>
#include <tuple>

namespace pellumire {

/// Draws frames into a window with OpenGL. The picture is kept between frames, and only the parts of it that
/// have changed are drawn again.
class Renderer {
public:
    /// Pixels filled, over all the frames drawn, counting the rectangle around each piece drawn.
    struct Fill {
        std::int64_t frames = 0;
        double pixels = 0;
        /// What drawing every frame whole would have filled: the screen cleared, and every item drawn over it.
        double whole = 0;
    };

    /// Throws when the window cannot have an OpenGL renderer.
    Renderer(SDL_Window& window, Font& font, PictureCache& pictures);

    /// In pixels, which on a dense screen are more than the window's points.
    Size screenSize() const;
    void draw(const Frame& frame, const ContentArea& content);
    void present();
    /// Saves what has been drawn and not yet presented.
    bool savePng(const std::string& path) const;
    /// Draws the next frame whole, as when the kept picture has been lost.
    void forget() { intact_ = false; }
    Fill fill() const { return fill_; }

private:
    struct CachedLine {
        Texture texture;
        /// From the unit square to pixels around the start of the baseline.
        Transform aroundPen;
        std::int64_t lastFrame = 0;
    };
    /// A texture drawn once.
    struct Stamp {
        Texture* texture = nullptr;
        /// With the texture's address, tells one texture from another that has taken its place.
        std::size_t bytes = 0;
        /// From the unit square to pixels.
        Transform toScreen;
        Color tint;
        Blend blend = Blend::normal;
    };
    /// How one item of a frame is drawn, and the pixels that it may change.
    struct Placed {
        std::vector<Stamp> stamps;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> triangles;
        SDL_Rect bounds{};
        /// Around each painted part.
        std::vector<SDL_Rect> footprint;
        /// Of a picture that hides everything beneath it there.
        SDL_Rect covers{};
        /// A picture, drawn in its own colours, that hides what lies beneath its wholly opaque parts.
        bool hidesWhereSolid = false;
    };
    /// Part of the screen drawn again.
    struct Area {
        SDL_Rect rect{};
        /// The topmost item that hides all of the area: nothing beneath it need be drawn there.
        std::size_t bottom = 0;
        /// Nothing hides it, and it is cleared first.
        bool bare = false;
    };

    Placed place(const DrawnPicture& picture);
    Placed place(const DrawnText& text);
    Placed place(const DrawnShape& shape);
    CachedLine& lineFor(const std::string& text, int pixelsPerEm, int outline);
    /// Whether the item looks as it did in the last frame, and lies in the same place.
    bool unchanged(const Frame& frame, std::size_t item, std::size_t before) const;
    /// The pixels that differ from the last frame.
    std::vector<Area> damage(const Frame& frame);
    /// The cells of a grid over the screen that the rectangles touch, as few areas.
    std::vector<Area> areasUnder(const std::vector<SDL_Rect>& changed) const;
    Area beneath(const SDL_Rect& rect) const;
    /// Whether the item hides everything beneath it in the rectangle.
    bool hides(const Placed& placed, const SDL_Rect& rect) const;
    /// Draws the frame again in the areas, which do not overlap.
    void repaint(const std::vector<Area>& areas);
    /// Whether the canvas that there was still fits the screen.
    bool makeCanvas();

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Font& font_;
    PictureCache& pictures_;
    /// By size, outline and text.
    std::map<std::tuple<int, int, std::string>, CachedLine> lines_;
    ContentArea content_;
    std::int64_t frame_ = 0;
    /// The picture of the last frame, which is copied to the screen, unless the screen itself keeps it.
    Owned<SDL_Texture, SDL_DestroyTexture> canvas_;
    bool probed_ = false;
    bool keptOnScreen_ = false;
    /// Whether the last frame is all there, on the screen or the canvas.
    bool intact_ = false;
    SDL_Rect drawnScreen_{};
    Frame drawn_;
    /// Item by item, of the frame being drawn and of the last one.
    std::vector<Placed> placed_;
    std::vector<Placed> placedBefore_;
    Fill fill_;
    ClippedGeometry geometry_;
};

} // namespace pellumire
