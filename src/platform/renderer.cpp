#include "platform/renderer.h"

#include "platform/shape_mesh.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace pellumire {
namespace {

constexpr Rect unitSquare{0, 0, 1, 1};
constexpr std::int64_t framesToKeepLines = 120;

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
    content_ = content;

    pictures_.prepare(frame, content);

    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const auto& item : frame.items) std::visit([this](const auto& drawn) { drawItem(drawn); }, item);
    std::erase_if(lines_, [this](const auto& entry) { return entry.second.lastFrame + framesToKeepLines < frame_; });
}

void Renderer::drawItem(const DrawnPicture& picture) {
    if (!picture.transform(unitSquare).overlaps(content_.visible())) return;
    if (Texture* texture = pictures_.textureFor(picture)) {
        texture->draw(renderer_.get(), content_.toScreen() * picture.transform, picture.tint, picture.blend);
    }
}

void Renderer::drawItem(const DrawnText& text) {
    const TextLayout& layout = *text.layout;
    const float scale = length(text.transform.xAxis);
    if (scale <= 0 || !text.transform(Rect{0, 0, layout.box.width, layout.box.height}).overlaps(content_.visible()))
        return;

    const float density = content_.pixelsPerUnit();
    const float pixelsPerEm = std::max(std::round(layout.em * density * steppedScale(scale)), 1.F);
    const Transform toScreen = content_.toScreen() * text.transform;
    const bool plain = text.transform.xAxis == Vec{1, 0} && text.transform.yAxis == Vec{0, 1};
    const int outline = text.outlineWidth > 0
                            ? std::max(static_cast<int>(std::round(text.outlineWidth / layout.em * pixelsPerEm)), 1)
                            : 0;
    for (const TextLayout::Line& line : layout.lines) {
        // Text that is neither scaled nor turned is sharpest on whole pixels.
        const Vec pen = toScreen(line.start);
        const float unitsPerPixel = layout.em / pixelsPerEm;
        const Transform fromPen = plain ? Transform::placing({std::round(pen.x), std::round(pen.y)})
                                        : toScreen * Transform::placing(line.start, {unitsPerPixel, unitsPerPixel});
        if (outline > 0) {
            CachedLine& edge = lineFor(line.text, static_cast<int>(pixelsPerEm), outline);
            edge.texture.draw(renderer_.get(), fromPen * edge.aroundPen, text.outline, Blend::normal);
        }
        CachedLine& cached = lineFor(line.text, static_cast<int>(pixelsPerEm), 0);
        cached.texture.draw(renderer_.get(), fromPen * cached.aroundPen, text.color, Blend::normal);
    }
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

void Renderer::drawItem(const DrawnShape& shape) {
    const Mesh mesh = meshOf(shape, content_.toScreen());
    SDL_RenderGeometry(renderer_.get(), nullptr, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.triangles.data(), static_cast<int>(mesh.triangles.size()));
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
