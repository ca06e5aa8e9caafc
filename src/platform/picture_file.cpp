/*
 * Reads the headers of a PNG or JPEG, or of several laid end to end, without decoding a pixel.
 * readPictureFile has headerOf measure whatever stands at the front, cuts off that many bytes as a
 * band and goes on until none are left. The first band settles the width, the density and whether
 * marks are expected, and the later ones must agree. The bands are views into the caller's bytes,
 * so those must outlive the result. Checksums are just carried along: isIntact works one out when
 * it is asked.
 */
#include "platform/picture_file.h"

#include <zlib.h>

#include <charconv>
#include <cstdint>

namespace pellumire {
namespace {

constexpr float unitsPerInch = PELLUMIRE_UNIT_DPI;
constexpr float metresPerInch = 0.0254F;
// Larger would be a damaged header: no screen needs it.
constexpr std::uint32_t mostPixelsAcross = 16384;

/// Where the bake put a band: its first row, of how many in the whole, and the checksum of what follows the mark.
struct Place {
    std::uint32_t top = 0;
    std::uint32_t height = 0;
    std::uint32_t checksum = 0;
    // Counted from the band's first byte, not from the mark's.
    std::size_t checkedFrom = 0;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    float density = 1;
    // From the signature to the end marker, so also the distance to the next band.
    std::size_t length = 0;
    std::optional<Place> place;
};

/// "TOP HEIGHT CHECKSUM", the last in hexadecimal.
std::optional<Place> placeOf(std::string_view text, std::size_t checkedFrom) {
    Place place{.checkedFrom = checkedFrom};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // "512 1200 1a2b" gives row 512 of 1200 and checksum 0x1a2b. A number too large for 32 bits is
    // an error and does not wrap.
    for (auto [number, base] : {std::pair{&place.top, 10}, {&place.height, 10}, {&place.checksum, 16}}) {
        while (at != end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, *number, base);
        if (error != std::errc{}) return std::nullopt;
        at = next;
    }
    // Anything left over, even a space, voids the mark.
    return at == end ? std::optional{place} : std::nullopt;
}

/// Reads a number stored with its most significant byte first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    // Through an unsigned byte, since a plain char of 0xff may be negative and would fill the bits
    // above it. The caller sees to it that the bytes are there.
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

/// Up to and including the IEND chunk.
std::optional<Header> pngHeader(std::string_view bytes) {
    constexpr std::string_view bandName{"band\0", 5};
    Header header;
    // Eight bytes of signature, then chunks that each spend 12 on length, type and CRC around
    // their data.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at, 4);
        if (length > bytes.size() - at - 12) return std::nullopt;
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        // Moved on before the chunk is looked at, so a mark's checksum covers what starts at the
        // next chunk.
        at += 12 + std::size_t{length};
        if (type == "IHDR" && length >= 8) {
            header.width = bigEndian(data, 0, 4);
            header.height = bigEndian(data, 4, 4);
        } else if (type == "tEXt" && data.starts_with(bandName)) {
            header.place = placeOf(data.substr(bandName.size()), at);
            if (!header.place) return std::nullopt;
        } else if (type == "pHYs" && length == 9 && data[8] == 1) {
            // 3780 pixels to the metre are 96 to the inch.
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
    constexpr int comment = 0xfe;
    constexpr std::string_view jfifName{"JFIF\0", 5};
    constexpr std::string_view bandName{"band "};
    const auto byteAt = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
    // 0xff 0 is a data byte, 0xff 0xff is padding, and D0 to D7 are restarts, which have no
    // length.
    const auto isMarker = [](int code) { return code != 0 && code != 0xff && (code < 0xd0 || code > 0xd7); };

    Header header;
    for (std::size_t at = 2; at + 1 < bytes.size();) {
        if (byteAt(at) != 0xff) return std::nullopt;
        const int marker = byteAt(at + 1);
        // Tested before a length is read: this marker has none and may be the last two bytes.
        if (marker == endOfImage) {
            header.length = at + 2;
            return header;
        }
        if (!isMarker(marker) || at + 4 > bytes.size()) {
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker's, so 16 means 14 of data and the
        // next segment 18 further on.
        const std::size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || length > bytes.size() - at - 2) return std::nullopt;
        const std::string_view data = bytes.substr(at + 4, length - 2);
        at += 2 + length;
        if (marker == jfif && data.size() >= 12 && data.starts_with(jfifName) && data[7] == 1) {
            header.density = static_cast<float>(bigEndian(data, 8, 2)) / unitsPerInch;
        } else if (marker == comment && data.starts_with(bandName)) {
            header.place = placeOf(data.substr(bandName.size()), at);
            if (!header.place) return std::nullopt;
        } else if (isStartOfFrame(marker) && data.size() >= 5) {
            // After a byte of precision comes the height and then the width, the reverse of a PNG.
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
    // Sizes start at 0, so a file that states no size fails here as well as one too large.
    return header && fits(header->width) && fits(header->height) ? header : std::nullopt;
}

} // namespace

bool PictureFile::Band::isIntact() const {
    // True here means just that there is nothing to compare with.
    if (!checksum) return true;
    // zlib takes its lengths in an unsigned int, and no band comes near it.
    return crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size())) == *checksum;
}

std::optional<PictureFile> readPictureFile(std::string_view bytes) {
    PictureFile file;
    // Of the whole, as the first band's mark gives it.
    std::optional<std::uint32_t> marked;
    while (!bytes.empty()) {
        const auto header = headerOf(bytes);
        if (!header || (file.width > 0 && static_cast<int>(header->width) != file.width) ||
            file.height + header->height > mostPixelsAcross)
            return std::nullopt;
        if (file.bands.empty()) {
            file.density = header->density;
            if (header->place) marked = header->place->height;
        }
        const auto& place = header->place;
        if (place.has_value() != marked.has_value()) return std::nullopt;
        // In a picture of 1200 rows, bands of 512, 512 and 176 must be marked 0, 512 and 1024, so
        // one lost, repeated or out of order shows here.
        if (place && (place->height != *marked || place->top != static_cast<std::uint32_t>(file.height)))
            return std::nullopt;

        PictureFile::Band& band = file.bands.emplace_back(
            PictureFile::Band{.bytes = bytes.substr(0, header->length), .rows = static_cast<int>(header->height)});
        if (place) {
            band.checksum = place->checksum;
            band.checked = band.bytes.substr(place->checkedFrom);
        }
        file.width = static_cast<int>(header->width);
        file.height += static_cast<int>(header->height);
        bytes.remove_prefix(header->length);
    }
    // A lost last band upsets no earlier test; the sum tells, 1024 against 1200.
    if (file.bands.empty() || (marked && *marked != static_cast<std::uint32_t>(file.height))) return std::nullopt;
    return file;
}

} // namespace pellumire
