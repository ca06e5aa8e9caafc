#include "platform/picture_file.h"

#include <cstdint>

namespace pellumire {
namespace {

// A drawing's unit is a pixel at 96 dots per inch, as browsers show it.
constexpr float unitsPerInch = 96;
constexpr float metresPerInch = 0.0254F;
// Larger would be a damaged header: no screen needs it.
constexpr std::uint32_t mostPixelsAcross = 16384;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float density = 1;
    std::size_t length = 0;
};

/// Reads a number stored with its most significant byte first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// Up to and including the IEND chunk.
std::optional<Header> pngHeader(std::string_view bytes) {
    Header header;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        at += 12 + std::size_t{length};
        if (type == "IHDR" && length >= 8) {
            header.width = bigEndian(data, 0, 4);
            header.height = bigEndian(data, 4, 4);
        } else if (type == "pHYs" && length == 9 && data[8] == 1) {
            header.density = static_cast<float>(bigEndian(data, 0, 4)) * metresPerInch / unitsPerInch;
        } else if (type == "IEND") {
            header.length = at;
            return header;
        }
    }
    return std::nullopt;
}

bool isStartOfFrame(int marker) {
    // Of the markers from C0 to CF, these three are tables.
    constexpr int huffmanTables = 0xc4;
    constexpr int extension = 0xc8;
    constexpr int arithmeticTables = 0xcc;
    return marker >= 0xc0 && marker <= 0xcf && marker != huffmanTables && marker != extension &&
           marker != arithmeticTables;
}

/// Up to and including the end-of-image marker.
std::optional<Header> jpegHeader(std::string_view bytes) {
    constexpr int endOfImage = 0xd9;
    constexpr int startOfScan = 0xda;
    constexpr int jfif = 0xe0;
    constexpr std::string_view jfifName{"JFIF\0", 5};
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    const auto isMarker = [](int code) { return code != 0 && code != 0xff && (code < 0xd0 || code > 0xd7); };

    Header header;
    for (std::size_t at = 2; at + 1 < bytes.size();) {
        if (byteAt(at) != 0xff) return std::nullopt;
        const int marker = byteAt(at + 1);
        if (marker == endOfImage) {
            header.length = at + 2;
            return header;
        }
        if (!isMarker(marker) || at + 4 > bytes.size()) {
            ++at;
            continue;
        }
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || length > bytes.size() - at - 2) return std::nullopt;
        const std::string_view data = bytes.substr(at + 4, length - 2);
        at += 2 + length;
        if (marker == jfif && data.size() >= 12 && data.starts_with(jfifName) && data[7] == 1) {
            header.density = static_cast<float>(bigEndian(data, 8, 2)) / unitsPerInch;
        } else if (isStartOfFrame(marker) && data.size() >= 5) {
            header.height = bigEndian(data, 1, 2);
            header.width = bigEndian(data, 3, 2);
        } else if (marker == startOfScan) {
            // The coded data runs to the next marker: a 0xff in it is followed by 0 or by a restart marker.
            while (at + 1 < bytes.size() && !(byteAt(at) == 0xff && isMarker(byteAt(at + 1)))) ++at;
        }
    }
    return std::nullopt;
}

std::optional<Header> headerOf(std::string_view bytes) {
    constexpr std::string_view png{"\x89PNG\r\n\x1a\n", 8};
    constexpr std::string_view jpeg{"\xff\xd8"};
    std::optional<Header> header = bytes.starts_with(png)    ? pngHeader(bytes)
                                   : bytes.starts_with(jpeg) ? jpegHeader(bytes)
                                                             : std::nullopt;
    const auto fits = [](std::uint32_t pixels) { return pixels > 0 && pixels <= mostPixelsAcross; };
    return header && fits(header->width) && fits(header->height) ? header : std::nullopt;
}

} // namespace

std::optional<PictureFile> readPictureFile(std::string_view bytes) {
    PictureFile file;
    while (!bytes.empty()) {
        const auto header = headerOf(bytes);
        if (!header || (file.width > 0 && static_cast<int>(header->width) != file.width) ||
            file.height + header->height > mostPixelsAcross)
            return std::nullopt;
        if (file.bands.empty()) file.density = header->density;
        file.width = static_cast<int>(header->width);
        file.height += static_cast<int>(header->height);
        file.bands.push_back({bytes.substr(0, header->length), static_cast<int>(header->height)});
        bytes.remove_prefix(header->length);
    }
    if (file.bands.empty()) return std::nullopt;
    return file;
}

} // namespace pellumire
