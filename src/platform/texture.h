#pragma once

#include "engine/color.h"
#include "platform/owned.h"
#include "platform/pixels.h"

#include <SDL.h>

#include <span>
#include <string>
#include <vector>

namespace pellumire {

class ClippedGeometry;

/// Every colour that reaches SDL is premultiplied by its opacity.
SDL_Color premultiplied(Color color);
SDL_BlendMode blendModeFor(Blend blend);

/// Pixels that move to the graphics device when they are first drawn.
class Texture {
public:
    explicit Texture(Pixels pixels);

    std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(pixels_.width * pixels_.height); }
    /// Where the painted piece lies in the unit square of the whole picture.
    const Rect& place() const { return pixels_.place; }
    bool opaque() const { return pixels_.opaque; }
    /// Whether drawn there, the part of the whole picture's unit square would hide what lies beneath it: every pixel
    /// that drawing it reads is wholly opaque.
    bool hides(const Rect& part) const;
    /// Moves the pixels to the graphics device, unless they are there. False while they cannot be moved.
    bool upload(SDL_Renderer* renderer);
    /// `toScreen` places the unit square of the whole picture, in pixels. Draws only what may show in the areas, in
    /// one call, and gives the number of pixels filled. `geometry` is room to gather the pieces in.
    double draw(SDL_Renderer* renderer, ClippedGeometry& geometry, const Transform& toScreen, Color tint, Blend blend,
                std::span<const SDL_Rect> areas);
    /// The parts of the whole picture's unit square that hold paint: runs of tiles along each row, or the tiles
    /// one by one, which follow a turned picture's outline more closely.
    const std::vector<Rect>& paintedParts(bool inRuns) const { return inRuns ? runs_ : tiles_; }
    /// Why the pixels could not be moved to the graphics device at the latest try; they are tried again at the next
    /// draw.
    const std::string& failure() const { return failure_; }

private:
    /// `clear` holds a flag for each tile, row by row.
    std::vector<Rect> partsOf(const std::vector<bool>& clear, int tileColumns, bool inRuns) const;

    Pixels pixels_;
    std::string failure_;
    /// The parts of `paintedParts`, found once: square tiles of the piece with no paint on them nor beside them are
    /// left out, since what is drawn there, upright, would change no pixel.
    std::vector<Rect> runs_;
    std::vector<Rect> tiles_;
    /// Around the painted tiles, as the corners of a convex outline, for drawing the picture turned.
    std::vector<Vec> outline_;
    /// For each tile, row by row, whether all of it is wholly opaque.
    std::vector<bool> solid_;
    int tileColumns_ = 0;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

} // namespace pellumire
