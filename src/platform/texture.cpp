#include "platform/texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellumire {

SDL_Color premultiplied(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.F, 1.F) * 255)); };
    return {byte(color.red * color.alpha), byte(color.green * color.alpha), byte(color.blue * color.alpha),
            byte(color.alpha)};
}

SDL_BlendMode blendModeFor(Blend blend) {
    const SDL_BlendFactor kept = blend == Blend::additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

void Texture::draw(SDL_Renderer* renderer, const Transform& toScreen, Color tint, Blend blend) {
    if (!pixels_.rgba.empty()) {
        texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels_.width,
                                         pixels_.height));
        if (!texture_ || SDL_UpdateTexture(texture_.get(), nullptr, pixels_.rgba.data(), pixels_.width * 4) != 0) {
            failure_ = SDL_GetError();
            texture_.reset();
            return;
        }
        failure_.clear();
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        pixels_.rgba = decltype(pixels_.rgba){};
    }
    if (!texture_) return;

    // Not blending a background saves a software renderer much of the frame.
    const bool covers = pixels_.opaque && tint.alpha >= 1 && blend == Blend::normal;
    SDL_SetTextureBlendMode(texture_.get(), covers ? SDL_BLENDMODE_NONE : blendModeFor(blend));

    const Rect& place = pixels_.place;
    const SDL_Color color = premultiplied(tint);
    const auto corner = [&](float u, float v) {
        const Vec at = toScreen(Vec{std::lerp(place.left, place.right, u), std::lerp(place.top, place.bottom, v)});
        return SDL_Vertex{{at.x, at.y}, color, {u, v}};
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture_.get(), corners.data(), corners.size(), triangles.data(), triangles.size());
}

} // namespace pellumire
