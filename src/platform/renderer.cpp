#include "platform/renderer.h"

#include "platform/shape_mesh.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

namespace pellumire {
namespace {

constexpr Rect unitSquare{0, 0, 1, 1};
constexpr std::int64_t framesToKeepLines = 120;
/// Beyond this many pairs of items the frames are compared item by item.
constexpr std::size_t longestCommonRunLimit = 1 << 16;
/// The side of the patch that tells whether the screen keeps what was drawn on it.
constexpr int probeSide = 16;
/// A second or so: long enough that a scene that is about to change does not make a backdrop that it will not use.
constexpr int framesBeforeBackdrop = 60;
constexpr int backdropBands = 8;

SDL_Rect screenRect(Size screen) {
    return {0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
}

double areaOf(const SDL_Rect& rect) {
    return static_cast<double>(rect.w) * rect.h;
}

/// The pixels whose centres may lie in the rectangle.
SDL_Rect pixelsAround(const Rect& rect) {
    const int left = static_cast<int>(std::floor(rect.left));
    const int top = static_cast<int>(std::floor(rect.top));
    return {left, top, static_cast<int>(std::ceil(rect.right)) - left, static_cast<int>(std::ceil(rect.bottom)) - top};
}

/// The pixels that lie wholly in the rectangle.
SDL_Rect pixelsWithin(const Rect& rect) {
    const int left = static_cast<int>(std::ceil(rect.left));
    const int top = static_cast<int>(std::ceil(rect.top));
    return {left, top, std::max(static_cast<int>(std::floor(rect.right)) - left, 0),
            std::max(static_cast<int>(std::floor(rect.bottom)) - top, 0)};
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !SDL_RectEmpty(&outer) && outer.x <= inner.x && outer.y <= inner.y &&
           outer.x + outer.w >= inner.x + inner.w && outer.y + outer.h >= inner.y + inner.h;
}

/// For a texture of the screen's size, which a software renderer copies fastest pixel for pixel.
void copyPixelForPixel(SDL_Texture* texture) {
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

/// Growing text is rasterised afresh only at every few steps of its growth, always a little too large.
float steppedScale(float scale) {
    constexpr float stepsPerDoubling = 2;
    return std::exp2(std::ceil(std::log2(scale) * stepsPerDoubling - 0.01F) / stepsPerDoubling);
}

} // namespace

Renderer::Renderer(SDL_Window& window, Font& font, PictureCache& pictures)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)), font_(font),
      pictures_(pictures) {
    if (!renderer_) throw std::runtime_error(std::string{"OpenGL is not available: "} + SDL_GetError());
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendModeFor(Blend::normal));
}

Size Renderer::screenSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Renderer::draw(const Frame& frame, const ContentArea& content) {
    ++frame_;
    ++fill_.frames;
    content_ = content;

    pictures_.prepare(frame, content);
    const SDL_Rect screen = screenRect(screenSize());
    placed_.clear();
    fill_.whole += areaOf(screen);
    for (const auto& item : frame.items) {
        const Placed& placed =
            placed_.emplace_back(std::visit([this](const auto& drawn) { return place(drawn); }, item));
        SDL_Rect shown;
        if (SDL_IntersectRect(&placed.bounds, &screen, &shown)) fill_.whole += areaOf(shown);
    }

    SDL_Renderer* renderer = renderer_.get();
    // The first frame is drawn whole, straight onto the screen, since it shows whether the screen keeps what is
    // drawn on it. A canvas made for it alone would hold on to a screen's worth of the graphics driver's memory
    // after it is dropped.
    const bool onCanvas = !keptOnScreen_ && (probed_ || intact_ || canvas_);
    bool kept = intact_ && SDL_RectEquals(&screen, &drawnScreen_);
    kept = onCanvas ? makeCanvas() && kept : kept && keptOnScreen_;
    SDL_SetRenderTarget(renderer, onCanvas ? canvas_.get() : nullptr);
    leading_ = 0;
    if (!kept) dropBackdrop();
    const std::vector<Area> areas = kept ? damage(frame) : std::vector{beneath(screen, frame.items.size())};
    repaint(areas, frame.items.size());
    keepBackdrop(areas);
    SDL_SetRenderTarget(renderer, nullptr);
    if (onCanvas) {
        SDL_RenderCopy(renderer, canvas_.get(), nullptr, nullptr);
        fill_.pixels += areaOf(screen);
    }

    intact_ = true;
    drawnScreen_ = screen;
    drawn_ = frame;
    std::swap(placed_, placedBefore_);
    std::erase_if(lines_, [this](const auto& entry) { return entry.second.lastFrame + framesToKeepLines < frame_; });
}

bool Renderer::makeCanvas() {
    const SDL_Rect screen = screenRect(screenSize());
    int width = 0;
    int height = 0;
    if (canvas_ && SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height) == 0 && width == screen.w &&
        height == screen.h) {
        return true;
    }
    canvas_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    if (!canvas_) throw std::runtime_error(std::string{"The screen cannot be drawn off screen: "} + SDL_GetError());
    copyPixelForPixel(canvas_.get());
    return false;
}

void Renderer::present() {
    SDL_Renderer* renderer = renderer_.get();
    if (probed_ || !intact_) {
        SDL_RenderPresent(renderer);
        return;
    }
    // Where the screen keeps what was drawn on it, as a software renderer's does, the next frame can be drawn
    // there, and not copied whole. So a patch of the first frame is read before it is shown and after.
    probed_ = true;
    const auto [width, height] = screenSize();
    const SDL_Rect patch = SDL_Rect{static_cast<int>(width) / 2, static_cast<int>(height) / 2, probeSide, probeSide};
    std::vector<Uint32> before(std::size_t{probeSide} * probeSide);
    std::vector<Uint32> after(std::size_t{probeSide} * probeSide, 1);
    const bool read =
        SDL_RenderReadPixels(renderer, &patch, SDL_PIXELFORMAT_ARGB8888, before.data(), probeSide * 4) == 0;
    SDL_RenderPresent(renderer);
    const bool readAgain =
        SDL_RenderReadPixels(renderer, &patch, SDL_PIXELFORMAT_ARGB8888, after.data(), probeSide * 4) == 0;
    // A patch all of one colour could be what a fresh buffer holds.
    const bool telling = std::ranges::any_of(before, [&](Uint32 pixel) { return pixel != before.front(); });
    keptOnScreen_ = read && readAgain && telling && before == after;
    if (keptOnScreen_) canvas_.reset();
}

bool Renderer::unchanged(const Frame& frame, std::size_t item, std::size_t before) const {
    const Placed& now = placed_[item];
    const Placed& then = placedBefore_[before];
    return frame.items[item] == drawn_.items[before] && SDL_RectEquals(&now.bounds, &then.bounds) &&
           std::ranges::equal(now.stamps, then.stamps, [](const Stamp& one, const Stamp& other) {
               return one.texture == other.texture && one.bytes == other.bytes;
           });
}

std::vector<Renderer::Area> Renderer::damage(const Frame& frame) {
    // The items that are kept, in the same order, are the longest run common to both frames; every other item of
    // either changes the pixels under it.
    const std::size_t count = frame.items.size();
    const std::size_t countBefore = drawn_.items.size();
    std::size_t first = 0;
    while (first < count && first < countBefore && unchanged(frame, first, first)) ++first;
    leading_ = first;
    if (leading_ < backdropItems_) dropBackdrop();
    std::size_t end = count;
    std::size_t endBefore = countBefore;
    while (end > first && endBefore > first && unchanged(frame, end - 1, endBefore - 1)) --end, --endBefore;

    std::vector<bool> kept(count - first);
    std::vector<bool> keptBefore(endBefore - first);
    const std::size_t rows = end - first;
    const std::size_t columns = endBefore - first;
    if (rows == columns) {
        for (std::size_t i = 0; i < rows; ++i) kept[i] = keptBefore[i] = unchanged(frame, first + i, first + i);
    } else if (rows * columns <= longestCommonRunLimit) {
        // Lengths of the common runs of the items from (i, j) on.
        std::vector<std::uint16_t> runs((rows + 1) * (columns + 1));
        const auto run = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return runs[i * (columns + 1) + j]; };
        for (std::size_t i = rows; i-- > 0;) {
            for (std::size_t j = columns; j-- > 0;) {
                run(i, j) = unchanged(frame, first + i, first + j) ? run(i + 1, j + 1) + 1
                                                                   : std::max(run(i + 1, j), run(i, j + 1));
            }
        }
        for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
            if (unchanged(frame, first + i, first + j) && run(i, j) == run(i + 1, j + 1) + 1) {
                kept[i++] = keptBefore[j++] = true;
            } else if (run(i + 1, j) >= run(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }

    std::vector<SDL_Rect> changed;
    const auto add = [&changed](const Placed& placed) {
        changed.insert(changed.end(), placed.footprint.begin(), placed.footprint.end());
    };
    for (std::size_t i = 0; i < rows; ++i) {
        if (!kept[i]) add(placed_[first + i]);
    }
    for (std::size_t j = 0; j < columns; ++j) {
        if (!keptBefore[j]) add(placedBefore_[first + j]);
    }
    return areasUnder(changed);
}

std::vector<Renderer::Area> Renderer::areasUnder(const std::vector<SDL_Rect>& changed) const {
    // Cells of 32 pixels drew the main menu in less time than cells of 64, whose corners held more of the
    // background, and in no more than cells of 16, whose many edges cost the rasteriser as much as the pixels that
    // they left out.
    constexpr int side = 32;
    const SDL_Rect screen = screenRect(screenSize());
    const int columns = (screen.w + side - 1) / side;
    const int rows = (screen.h + side - 1) / side;
    std::vector<bool> touched(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    const auto cell = [&](int row, int column) {
        return touched[(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)) +
                       static_cast<std::size_t>(column)];
    };
    for (const SDL_Rect& rect : changed) {
        SDL_Rect shown;
        if (!SDL_IntersectRect(&rect, &screen, &shown)) continue;
        for (int row = shown.y / side; row <= (shown.y + shown.h - 1) / side; ++row) {
            for (int column = shown.x / side; column <= (shown.x + shown.w - 1) / side; ++column)
                cell(row, column) = true;
        }
    }
    // Runs of cells along each row that begin at the same item, each joined to the one just above it when they reach
    // as far.
    std::vector<Area> areas;
    std::vector<Area> open;
    std::vector<Area> next;
    for (int row = 0; row < rows; ++row) {
        next.clear();
        for (int column = 0; column < columns;) {
            if (!cell(row, column)) {
                ++column;
                continue;
            }
            const auto at = [&](int across) {
                SDL_Rect rect{across * side, row * side, side, side};
                SDL_IntersectRect(&rect, &screen, &rect);
                return beneath(rect, placed_.size());
            };
            Area run = at(column);
            for (++column; column < columns && cell(row, column); ++column) {
                const Area more = at(column);
                if (more.bottom != run.bottom || more.ground != run.ground) break;
                run.rect.w += more.rect.w;
            }
            const auto above = std::ranges::find_if(open, [&](const Area& area) {
                return area.rect.x == run.rect.x && area.rect.w == run.rect.w && area.bottom == run.bottom &&
                       area.ground == run.ground;
            });
            if (above != open.end()) {
                run.rect.y = above->rect.y;
                run.rect.h += above->rect.h;
                open.erase(above);
            }
            next.push_back(run);
        }
        areas.insert(areas.end(), open.begin(), open.end());
        std::swap(open, next);
    }
    areas.insert(areas.end(), open.begin(), open.end());
    return areas;
}

Renderer::Area Renderer::beneath(const SDL_Rect& rect, std::size_t end) const {
    const std::size_t lowest = backdrop_ ? backdropItems_ : 0;
    for (std::size_t item = end; item-- > lowest;) {
        if (hides(placed_[item], rect)) return {.rect = rect, .bottom = item, .ground = Ground::item};
    }
    return {.rect = rect, .bottom = lowest, .ground = backdrop_ ? Ground::backdrop : Ground::black};
}

bool Renderer::hides(const Placed& placed, const SDL_Rect& rect) const {
    if (contains(placed.covers, rect)) return true;
    if (!placed.hidesWhereSolid || !contains(placed.bounds, rect)) return false;
    const Stamp& stamp = placed.stamps.front();
    const auto left = static_cast<float>(rect.x);
    const auto top = static_cast<float>(rect.y);
    const auto right = static_cast<float>(rect.x + rect.w);
    const auto bottom = static_cast<float>(rect.y + rect.h);
    return stamp.texture->hides(
        Rect::enclosing({stamp.toScreen.undo({left, top}), stamp.toScreen.undo({right, top}),
                         stamp.toScreen.undo({right, bottom}), stamp.toScreen.undo({left, bottom})}));
}

void Renderer::repaint(const std::vector<Area>& areas, std::size_t end) {
    SDL_Renderer* renderer = renderer_.get();
    std::vector<SDL_Rect> bare;
    const Size screen = screenSize();
    for (const Area& area : areas) {
        if (area.ground == Ground::black) bare.push_back(area.rect);
        if (area.ground != Ground::backdrop) continue;
        const auto corner = [&](int x, int y) {
            const auto across = static_cast<float>(x);
            const auto down = static_cast<float>(y);
            return SDL_Vertex{{across, down}, {255, 255, 255, 255}, {across / screen.width, down / screen.height}};
        };
        const SDL_Rect& rect = area.rect;
        fill_.copied += areaOf(rect);
        fill_.pixels +=
            geometry_.addPolygon(std::array{corner(rect.x, rect.y), corner(rect.x + rect.w, rect.y),
                                            corner(rect.x + rect.w, rect.y + rect.h), corner(rect.x, rect.y + rect.h)},
                                 std::span{&rect, 1});
        backdropIdle_ = 0;
    }
    geometry_.draw(renderer, backdrop_.get());
    if (!bare.empty()) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRects(renderer, bare.data(), static_cast<int>(bare.size()));
        // Shapes are drawn in the renderer's own blend mode.
        SDL_SetRenderDrawBlendMode(renderer, blendModeFor(Blend::normal));
        for (const SDL_Rect& rect : bare) fill_.pixels += areaOf(rect);
    }
    // Each item is drawn in all its areas at once. Since they do not overlap, every pixel sees the items in the
    // frame's order.
    std::vector<SDL_Rect> under;
    for (std::size_t index = 0; index < end; ++index) {
        const Placed& item = placed_[index];
        under.clear();
        double overlapping = 0;
        for (const Area& area : areas) {
            SDL_Rect overlap;
            if (area.bottom <= index && SDL_IntersectRect(&item.bounds, &area.rect, &overlap)) {
                under.push_back(area.rect);
                overlapping += areaOf(overlap);
            }
        }
        if (under.empty()) continue;
        for (const Stamp& stamp : item.stamps) {
            fill_.pixels += stamp.texture->draw(renderer, geometry_, stamp.toScreen, stamp.tint, stamp.blend, under);
        }
        if (!item.triangles.empty()) {
            fill_.pixels += overlapping;
            geometry_.addTriangles(item.vertices, item.triangles, under);
            geometry_.draw(renderer, nullptr);
        }
    }
}

void Renderer::dropBackdrop() {
    backdrop_.reset();
    backdropItems_ = 0;
}

void Renderer::keepBackdrop(const std::vector<Area>& areas) {
    if (backdrop_) {
        if (++backdropIdle_ > framesBeforeBackdrop) dropBackdrop();
        return;
    }
    const auto startOver = [this] {
        stillFrames_ = 0;
        bandsRead_ = 0;
        backdropRead_.reset();
    };
    // A frame that changed nothing on the screen leaves the count as it is.
    if (areas.empty()) return;
    const bool drawnAgain = std::ranges::any_of(areas, [this](const Area& area) { return area.bottom < leading_; });
    if (!drawnAgain || leading_ < stillItems_) startOver();
    if (!drawnAgain) return;
    if (stillFrames_ == 0) stillItems_ = leading_;
    if (++stillFrames_ < framesBeforeBackdrop) return;

    // Band by band, over as many frames, so that no frame takes much longer than the rest: each band is drawn over
    // the frame just drawn, read, and covered by the frame again. A texture drawn into would cost a software
    // renderer many times its pixels in memory, for good: the code that it makes to draw into its format.
    SDL_Renderer* renderer = renderer_.get();
    const SDL_Rect screen = screenRect(screenSize());
    if (bandsRead_ == 0) {
        backdropRead_.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, screen.w, screen.h));
    }
    const int top = screen.h * bandsRead_ / backdropBands;
    const SDL_Rect band{0, top, screen.w, (screen.h * (bandsRead_ + 1) / backdropBands) - top};
    std::vector<Uint32> pixels(static_cast<std::size_t>(band.w) * static_cast<std::size_t>(band.h));
    repaint({beneath(band, stillItems_)}, stillItems_);
    const bool read = SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_RGBA32, pixels.data(), band.w * 4) == 0;
    repaint({beneath(band, placed_.size())}, placed_.size());
    // Without one, the frames are drawn as they were.
    if (!backdropRead_ || !read || SDL_UpdateTexture(backdropRead_.get(), &band, pixels.data(), band.w * 4) != 0) {
        startOver();
        return;
    }
    if (++bandsRead_ < backdropBands) return;

    Owned<SDL_Texture, SDL_DestroyTexture> backdrop = std::move(backdropRead_);
    startOver();
    copyPixelForPixel(backdrop.get());
    backdrop_ = std::move(backdrop);
    backdropItems_ = stillItems_;
    backdropIdle_ = 0;
}

Renderer::Placed Renderer::place(const DrawnPicture& picture) {
    Placed placed;
    if (!picture.transform(unitSquare).overlaps(content_.visible())) return placed;
    Texture* texture = pictures_.textureFor(picture);
    if (texture == nullptr) return placed;
    // Now, while the pictures after it in the frame may still be decoding, and not when the first is drawn.
    const bool uploaded = texture->upload(renderer_.get());
    const Transform toScreen = content_.toScreen() * picture.transform;
    const Rect spread = toScreen(texture->place());
    placed.stamps.push_back({texture, texture->bytes(), toScreen, picture.tint, picture.blend});
    placed.bounds = pixelsAround(spread);
    const bool upright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    for (const Rect& part : texture->paintedParts(upright)) placed.footprint.push_back(pixelsAround(toScreen(part)));
    // One that cannot be drawn hides nothing.
    if (uploaded && picture.tint.alpha >= 1 && picture.blend == Blend::normal) {
        if (upright && texture->opaque()) {
            placed.covers = pixelsWithin(spread);
        } else {
            placed.hidesWhereSolid = true;
        }
    }
    return placed;
}

Renderer::Placed Renderer::place(const DrawnText& text) {
    Placed placed;
    const TextLayout& layout = *text.layout;
    const float scale = length(text.transform.xAxis);
    if (scale <= 0 || !text.transform(Rect{0, 0, layout.box.width, layout.box.height}).overlaps(content_.visible()))
        return placed;

    const float density = content_.pixelsPerUnit();
    const float pixelsPerEm = std::max(std::round(layout.em * density * steppedScale(scale)), 1.F);
    const Transform toScreen = content_.toScreen() * text.transform;
    const bool plain = text.transform.xAxis == Vec{1, 0} && text.transform.yAxis == Vec{0, 1};
    const int outline = text.outlineWidth > 0
                            ? std::max(static_cast<int>(std::round(text.outlineWidth / layout.em * pixelsPerEm)), 1)
                            : 0;
    const auto stamp = [&](CachedLine& cached, const Transform& fromPen, Color color) {
        const Transform lineToScreen = fromPen * cached.aroundPen;
        placed.stamps.push_back({&cached.texture, cached.texture.bytes(), lineToScreen, color, Blend::normal});
        const SDL_Rect bounds = pixelsAround(lineToScreen(unitSquare));
        SDL_UnionRect(&placed.bounds, &bounds, &placed.bounds);
        placed.footprint.push_back(bounds);
    };
    for (const TextLayout::Line& line : layout.lines) {
        // Text that is neither scaled nor turned is sharpest on whole pixels.
        const Vec pen = toScreen(line.start);
        const float unitsPerPixel = layout.em / pixelsPerEm;
        const Transform fromPen = plain ? Transform::placing({std::round(pen.x), std::round(pen.y)})
                                        : toScreen * Transform::placing(line.start, {unitsPerPixel, unitsPerPixel});
        if (outline > 0) stamp(lineFor(line.text, static_cast<int>(pixelsPerEm), outline), fromPen, text.outline);
        stamp(lineFor(line.text, static_cast<int>(pixelsPerEm), 0), fromPen, text.color);
    }
    return placed;
}

Renderer::CachedLine& Renderer::lineFor(const std::string& text, int pixelsPerEm, int outline) {
    auto entry = lines_.find({pixelsPerEm, outline, text});
    if (entry == lines_.end()) {
        Font::Line line = font_.rasterise(text, pixelsPerEm, outline);
        const Transform aroundPen = Transform::placing(line.pen * -1, {line.size.width, line.size.height});
        entry =
            lines_
                .emplace(std::tuple{pixelsPerEm, outline, text}, CachedLine{Texture{std::move(line.pixels)}, aroundPen})
                .first;
    }
    entry->second.lastFrame = frame_;
    return entry->second;
}

Renderer::Placed Renderer::place(const DrawnShape& shape) {
    Mesh mesh = meshOf(shape, content_.toScreen());
    std::vector<Vec> corners;
    for (const SDL_Vertex& vertex : mesh.vertices) corners.push_back({vertex.position.x, vertex.position.y});
    const SDL_Rect bounds = corners.empty() ? SDL_Rect{} : pixelsAround(Rect::enclosing(corners));
    return {.vertices = std::move(mesh.vertices),
            .triangles = std::move(mesh.triangles),
            .bounds = bounds,
            .footprint = {bounds}};
}

bool Renderer::savePng(const std::string& path) const {
    const auto [width, height] = screenSize();
    const Owned<SDL_Surface, SDL_FreeSurface> surface{SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(width), static_cast<int>(height), 24, SDL_PIXELFORMAT_RGB24)};
    return surface &&
           SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) ==
               0 &&
           IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace pellumire
