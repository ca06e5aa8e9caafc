/*
 * Turns the bytes of a picture into shrunken, premultiplied pieces. decodeCells settles one scale
 * and every band's first row from the headers, sizes the shared output, and has the workers decode
 * the bands into it; each writes its own rows, so they need no lock. The result is then cut into
 * cells, again by the workers, each filling its own slot. Alpha is multiplied in before anything
 * is averaged or stretched, and clear borders are trimmed last. Pixels::ofSurface takes the same
 * trimming to a surface that is already decoded.
 */
#include "platform/pixels.h"

#include "platform/owned.h"
#include "platform/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <new>
#include <span>
#include <string_view>

namespace pellumire {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Clear pixels left around the piece, so that its edge stays soft when it is filtered and halved.
constexpr int margin = 4;
// An eighth, for three halvings.
constexpr float smallestShare = 1.F / (1U << mostHalvings);

/// Pixels in rows of `width`, `pitch` apart.
struct Rows {
    // Borrowed: the surface or vector behind it must outlive these rows.
    const Pixel* first = nullptr;
    int width = 0;
    int height = 0;
    // In pixels, where SDL counts its pitch in bytes.
    std::ptrdiff_t pitch = 0;

    const Pixel* operator[](int y) const { return first + std::ptrdiff_t{y} * pitch; }
};

// The surface borrows the pixels and frees none of them, so one laid over the output lets SDL
// write straight into it.
Surface surfaceOver(const Pixel* pixels, int width, int height, std::ptrdiff_t pitch) {
    // SDL only reads a surface that is the source of a copy.
    const auto bytesApart = static_cast<int>(pitch * static_cast<std::ptrdiff_t>(sizeof(Pixel)));
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels), width, height, 32, bytesApart,
                                                      SDL_PIXELFORMAT_RGBA32)};
}

/// Sums two channels at a time, in the halves of a word.
Pixel meanOf(const std::array<Pixel, 4>& four) {
    constexpr std::uint32_t everyOtherByte = 0x00ff00ff;
    // Each half starts at 2 to round the mean: 10, 10, 11 and 11 make 42, and 44 / 4 is 11. The
    // most a half can reach is 4 * 255 + 2 = 1022, so nothing carries into its neighbour.
    std::uint32_t even = 0x00020002;
    std::uint32_t odd = even;
    for (const auto word : std::bit_cast<std::array<std::uint32_t, 4>>(four)) {
        even += word & everyOtherByte;
        odd += word >> 8 & everyOtherByte;
    }
    // The shift drops two bits of the upper channel into the lower half, and the mask clears them.
    return std::bit_cast<Pixel>((even >> 2 & everyOtherByte) | (odd >> 2 & everyOtherByte) << 8);
}

// Odd sizes round up, so 5 by 3 becomes 3 by 2, and the last column or row is counted twice in
// place of the missing one. The pixels must be premultiplied already, or the colour of clear ones
// would tint the edges.
PixelRows halvedRows(const Rows& rows) {
    PixelRows half(static_cast<std::size_t>((rows.width + 1) / 2) * static_cast<std::size_t>((rows.height + 1) / 2));
    Pixel* out = half.data();
    for (int y = 0; y < rows.height; y += 2) {
        const Pixel* upper = rows[y];
        const Pixel* lower = y + 1 < rows.height ? rows[y + 1] : upper;
        for (int x = 0; x < rows.width; x += 2) {
            const int next = std::min(x + 1, rows.width - 1);
            *out++ = meanOf({upper[x], upper[next], lower[x], lower[next]});
        }
    }
    return half;
}

// Works in place and needs RGBA32. A second call on the same surface would fade it twice.
void premultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row =
            reinterpret_cast<Pixel*>(static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch);
        for (Pixel& pixel : std::span{row, static_cast<std::size_t>(surface.w)}) {
            if (pixel.alpha == 255) continue;
            // Rounds to the nearest: 200 at alpha 128 is 25600 / 255, which gives 100.
            const auto faded = [&](int value) { return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255); };
            pixel = pixel.alpha == 0 ? Pixel{}
                                     : Pixel{faded(pixel.red), faded(pixel.green), faded(pixel.blue), pixel.alpha};
        }
    }
}

/// How the bands of a file are shrunk: each is halved so often, and then stretched to its rows in the picture.
/// Every whole band becomes the same whole number of rows, so that the bands meet without a seam.
struct Shrinking {
    int bandRows = 0;
    // The rows that a whole band ends up with.
    int rowsOut = 0;
    int halvings = 0;

    static Shrinking to(float fraction, int bandRows) {
        // The 0.01 keeps a rounding error from adding a row. A fraction of 0.3 of 512 rows is
        // 153.6, which gives 154.
        Shrinking shrinking{bandRows,
                            std::clamp(static_cast<int>(std::ceil(fraction * bandRows - 0.01F)), 1, bandRows)};
        while (shrinking.halvedRows(bandRows, shrinking.halvings + 1) >= shrinking.rowsOut) ++shrinking.halvings;
        return shrinking;
    }
    // What the rounding to whole rows came to, 154 / 512 and not 0.3. The width is shrunk by it
    // too, which keeps the proportions.
    float scale() const { return static_cast<float>(rowsOut) / static_cast<float>(bandRows); }
    int rowsOf(int rows) const {
        // A last band of 176 rows becomes 53 at 154 / 512.
        return rows == bandRows ? rowsOut
                                : std::max(static_cast<int>(std::lround(static_cast<float>(rows) * scale())), 1);
    }
    // Must round as the halving of the pixels does, or the count would not match the rows that
    // come out.
    static int halvedRows(int rows, int times) {
        for (int i = 0; i < times; ++i) rows = (rows + 1) / 2;
        return rows;
    }
};

/// The band's pixels, or nothing if its bytes are damaged. SDL tells a want of memory from damage only by its message;
/// a band that is marked, and intact, can fail for no other reason.
Surface decodedBand(const PictureFile::Band& band) {
    if (!band.isIntact()) return nullptr;
    SDL_RWops* bytes = SDL_RWFromConstMem(band.bytes.data(), static_cast<int>(band.bytes.size()));
    if (bytes == nullptr) throw std::bad_alloc{};
    // The 1 has SDL close the stream, also when loading fails.
    Surface surface{IMG_Load_RW(bytes, 1)};
    if (!surface && (band.checksum || std::string_view{SDL_GetError()} == "Out of memory")) throw std::bad_alloc{};
    // The rest of the code reads each pixel as four bytes, red first.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) throw std::bad_alloc{};
    }
    return surface;
}

/// Decodes a band and shrinks it into its rows of the picture. False if it is damaged.
bool decodeBand(const PictureFile::Band& band, int width, const Shrinking& shrinking, Pixels& picture, int top) {
    const Surface surface = decodedBand(band);
    // The output was laid out from the header, so pixels of another size are refused.
    if (!surface || surface->w != width || surface->h != band.rows) return false;
    premultiply(*surface);

    Rows rows{static_cast<const Pixel*>(surface->pixels), surface->w, surface->h,
              surface->pitch / static_cast<std::ptrdiff_t>(sizeof(Pixel))};
    PixelRows halved;
    for (int i = 0; i < shrinking.halvings; ++i) {
        // The new rows are complete before the assignment frees the old ones, which `rows` may
        // still point into; it is then pointed at the new.
        halved = halvedRows(rows);
        rows = {halved.data(), (rows.width + 1) / 2, (rows.height + 1) / 2, (rows.width + 1) / 2};
    }
    Pixel* out = picture.rgba.data() + std::ptrdiff_t{top} * picture.width;
    const int rowsOut = shrinking.rowsOf(band.rows);
    // Nothing is left to stretch, so the rows are copied as they are.
    if (rows.width == picture.width && rows.height == rowsOut) {
        for (int y = 0; y < rowsOut; ++y) std::copy_n(rows[y], rows.width, out + std::ptrdiff_t{y} * picture.width);
        return true;
    }
    const Surface from = surfaceOver(rows.first, rows.width, rows.height, rows.pitch);
    const Surface to = surfaceOver(out, picture.width, rowsOut, picture.width);
    if (!from || !to) throw std::bad_alloc{};
    return SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) == 0;
}

// The result is in the coordinates of `pixels`, and empty if the area holds no paint. The area
// must lie inside the pixels.
SDL_Rect paintedPartOf(const Pixels& pixels, const SDL_Rect& area) {
    SDL_Rect painted{};
    for (int y = area.y; y < area.y + area.h; ++y) {
        const Pixel* row = pixels.rgba.data() + std::ptrdiff_t{y} * pixels.width;
        const auto isClear = [row](int x) { return row[x].alpha == 0; };
        int first = area.x;
        int last = area.x + area.w - 1;
        while (first <= last && isClear(first)) ++first;
        // Past this a painted pixel is certain, so the scan from the right needs no bound.
        if (first > last) continue;
        while (isClear(last)) --last;
        // Paint from 10 to 19 in row 30 gives x 6, y 26, 18 wide and 9 high.
        const SDL_Rect run{first - margin, y - margin, last - first + 1 + 2 * margin, 1 + 2 * margin};
        SDL_UnionRect(&painted, &run, &painted);
    }
    SDL_Rect inside{};
    // The margin may reach past the area, even below 0, and is cut back here.
    return SDL_IntersectRect(&painted, &area, &inside) == SDL_TRUE ? inside : SDL_Rect{};
}

bool isOpaque(const PixelRows& pixels) {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.alpha == 255; });
}

/// The whole picture, which is kept as it is when nothing around it is clear.
Pixels trimmed(Pixels picture) {
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    const SDL_Rect painted = paintedPartOf(picture, whole);
    // A clear border no wider than the margin also passes as whole, and the pixels are then moved
    // and not copied.
    if (SDL_RectEquals(&painted, &whole) == SDL_FALSE) {
        return picture.cut({0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)});
    }
    picture.place = {0, 0, 1, 1};
    picture.opaque = isOpaque(picture.rgba);
    return picture;
}

} // namespace

// The surface is left premultiplied. Its rows are copied one by one, since its pitch may be wider
// than its pixels.
Pixels Pixels::ofSurface(SDL_Surface& surface) {
    premultiply(surface);
    Pixels pixels{.width = surface.w, .height = surface.h};
    pixels.rgba.resize(static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        std::copy_n(reinterpret_cast<const Pixel*>(row), surface.w, pixels.rgba.data() + std::ptrdiff_t{y} * surface.w);
    }
    return trimmed(std::move(pixels));
}

Pixels Pixels::cut(const Rect& area) const {
    // Pixel 2 has its centre at 2.5, so an edge at 2.5 still takes it and one at 2.6 starts at 3.
    // Areas that share an edge therefore share no pixel and lose none.
    const auto ownFrom = [](float edge, int size) {
        return std::clamp(static_cast<int>(std::ceil(edge - 0.5F)), 0, size);
    };
    const int left = ownFrom(area.left, width);
    const int top = ownFrom(area.top, height);
    const SDL_Rect painted =
        paintedPartOf(*this, {left, top, ownFrom(area.right, width) - left, ownFrom(area.bottom, height) - top});
    const Size size = area.size();
    // Measured from the exact edges and not the rounded ones, so that the piece is drawn where it
    // lay. It may start just below 0. The area must not be empty.
    const auto across = [&](int x) { return (static_cast<float>(x) - area.left) / size.width; };
    const auto down = [&](int y) { return (static_cast<float>(y) - area.top) / size.height; };
    Pixels piece{
        .width = painted.w,
        .height = painted.h,
        .place = {across(painted.x), down(painted.y), across(painted.x + painted.w), down(painted.y + painted.h)}};
    piece.rgba.reserve(static_cast<std::size_t>(painted.w) * static_cast<std::size_t>(painted.h));
    for (int y = painted.y; y < painted.y + painted.h; ++y) {
        const Pixel* row = rgba.data() + std::ptrdiff_t{y} * width + painted.x;
        piece.rgba.insert(piece.rgba.end(), row, row + painted.w);
    }
    piece.opaque = isOpaque(piece.rgba);
    return piece;
}

Pixels Pixels::halved() const {
    // The place is relative and so stays the same, and the mean of four opaque pixels is opaque.
    return {.width = (width + 1) / 2,
            .height = (height + 1) / 2,
            .rgba = halvedRows({rgba.data(), width, height, width}),
            .place = place,
            .opaque = opaque};
}

Cells decodeCells(std::string_view file, Size cellSize, float width, Workers& workers) {
    const auto picture = readPictureFile(file);
    if (!picture) return {};
    const Size whole{static_cast<float>(picture->width), static_cast<float>(picture->height)};
    const Size cell =
        cellSize.width > 0 ? Size{cellSize.width * picture->density, cellSize.height * picture->density} : whole;
    // The slack lets a cell that misses by a rounding error count: 256 / 32.001 is 7.9998 and
    // gives 8.
    const auto fits = [](float room, float part) { return static_cast<int>(std::floor(room / part + 0.01F)); };
    const int across = fits(whole.width, cell.width);
    const int down = fits(whole.height, cell.height);
    if (across < 1 || down < 1) return {};

    // A cell of 400 pixels wanted at 120 gives 0.3. The limit of 1 keeps a picture from being
    // enlarged. There is a first band, since a file without one has been refused.
    const Shrinking shrinking =
        Shrinking::to(std::clamp(width / cell.width, smallestShare, 1.F), picture->bands.front().rows);
    Pixels shrunk{.width = std::max(static_cast<int>(std::lround(whole.width * shrinking.scale())), 1)};
    std::vector<int> tops;
    for (const PictureFile::Band& band : picture->bands) {
        // Bands that shrink to 154, 154 and 53 rows start at 0, 154 and 308, in a height of 361.
        tops.push_back(shrunk.height);
        shrunk.height += shrinking.rowsOf(band.rows);
    }
    // Sized before the workers start, because they hold pointers into it.
    shrunk.rgba.resize(static_cast<std::size_t>(shrunk.width) * static_cast<std::size_t>(shrunk.height));
    // Several workers may set it at once.
    std::atomic<bool> damaged = false;
    workers.forEach(picture->bands.size(), [&](std::size_t band) {
        if (!decodeBand(picture->bands[band], picture->width, shrinking, shrunk, tops[band])) damaged = true;
    });
    if (damaged) return {};

    // Width and height were rounded apart, so each has its own ratio: 361 / 1200 is not quite 154
    // / 512.
    const float right = static_cast<float>(shrunk.width) / whole.width;
    const float below = static_cast<float>(shrunk.height) / whole.height;
    Cells cells{.fileWidth = cell.width, .width = cell.width * right};
    if (across == 1 && down == 1 && cell == whole) {
        cells.pieces.push_back(trimmed(std::move(shrunk)));
        return cells;
    }
    const auto perRow = static_cast<std::size_t>(across);
    cells.pieces.resize(perRow * static_cast<std::size_t>(down));
    workers.forEach(cells.pieces.size(), [&](std::size_t piece) {
        // With 3 to a row, piece 7 is in row 2, column 1.
        const std::size_t row = piece / perRow;
        const std::size_t column = piece % perRow;
        // Worked out from the index and not summed up, so that neighbours get exactly the same
        // edge.
        const auto x = [&](std::size_t edge) { return static_cast<float>(edge) * cell.width * right; };
        const auto y = [&](std::size_t edge) { return static_cast<float>(edge) * cell.height * below; };
        cells.pieces[piece] = shrunk.cut({x(column), y(row), x(column + 1), y(row + 1)});
    });
    return cells;
}

} // namespace pellumire
