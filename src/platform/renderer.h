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
        /// Of `pixels`, those copied from the backdrop.
        double copied = 0;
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
    /// What an area is drawn on.
    enum class Ground : std::uint8_t {
        /// The item at the bottom, which hides everything beneath it there.
        item,
        /// Black, since nothing hides it.
        black,
        /// The backdrop, which holds the items beneath the bottom one.
        backdrop,
    };
    /// Part of the screen drawn again.
    struct Area {
        SDL_Rect rect{};
        /// The first item drawn: nothing beneath it need be drawn there.
        std::size_t bottom = 0;
        Ground ground = Ground::item;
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
    /// Of the items before `end`.
    Area beneath(const SDL_Rect& rect, std::size_t end) const;
    /// Whether the item hides everything beneath it in the rectangle.
    bool hides(const Placed& placed, const SDL_Rect& rect) const;
    /// Draws the items before `end` again in the areas, which do not overlap.
    void repaint(const std::vector<Area>& areas, std::size_t end);
    /// Draws the leading items that have stood still under the changes of enough frames into the backdrop, and lets
    /// it go once nothing over them has changed for as long.
    void keepBackdrop(const std::vector<Area>& areas);
    void dropBackdrop();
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
    /// Items at the start of the frame that stay as they are while others change over them, drawn once and copied
    /// pixel for pixel where they show again, which a software renderer does fastest.
    Owned<SDL_Texture, SDL_DestroyTexture> backdrop_;
    std::size_t backdropItems_ = 0;
    /// The leading items that the latest frame kept from the one before.
    std::size_t leading_ = 0;
    /// For how many frames in a row at least as many leading items have been kept and drawn again.
    std::size_t stillItems_ = 0;
    int stillFrames_ = 0;
    /// The backdrop as it is read, band by band.
    Owned<SDL_Texture, SDL_DestroyTexture> backdropRead_;
    int bandsRead_ = 0;
    /// Frames since the backdrop was last copied from.
    int backdropIdle_ = 0;
};

} // namespace pellumire
