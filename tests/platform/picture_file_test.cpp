/*
 * Checks how `readPictureFile` splits a baked PNG or JPEG into bands, and what it refuses.
 * `bandsOf` cuts a sample into its bands, a test alters, drops or reorders some of them, and
 * `joined` makes one file of them again for a second reading. A broken structure must make the
 * whole reading fail, while a damaged byte of coded data still gives a picture, in which
 * `isIntact` tells the bad band from its neighbour.
 */
#include "platform/picture_file.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace pellumire {
namespace {

std::string contentsOf(const std::string& name) {
    std::ifstream file{std::string{TEST_PICTURES} + "/" + name, std::ios::binary};
    return {std::istreambuf_iterator{file}, {}};
}

/// The file's bands, each a PNG or JPEG file of its own.
std::vector<std::string> bandsOf(const std::string& file) {
    std::vector<std::string> bands;
    const PictureFile picture = readPictureFile(file).value();
    // Each band becomes a string of its own, so a test can change it and leave `file` as it was.
    for (const auto& band : picture.bands) bands.emplace_back(band.bytes);
    return bands;
}

std::string joined(const std::vector<std::string>& bands) {
    std::string file;
    for (const std::string& band : bands) file += band;
    return file;
}

struct Change {
    std::string name;
    std::function<std::string(std::vector<std::string>)> of;
};

TEST(PictureFile, ABakedFileGivesItsSizeDensityAndBands) {
    for (const char* name : {"ramp.png", "ramp.jpg"}) {
        SCOPED_TRACE(name);
        const std::string bytes = contentsOf(name);
        const auto file = readPictureFile(bytes);
        ASSERT_TRUE(file);
        EXPECT_EQ(file->width, 32);
        EXPECT_EQ(file->height, 64);
        // A PNG gives its density in whole pixels to the metre.
        EXPECT_NEAR(file->density, 2, 0.0001);
        // Eight bands of 8 rows make up the height of 64.
        ASSERT_EQ(file->bands.size(), 8U);
        EXPECT_TRUE(std::ranges::all_of(
            file->bands, [](const auto& band) { return band.rows == 8 && band.checksum && band.isIntact(); }));
    }
}

TEST(PictureFile, AFileThatIsCutOrLiesIsNotAPicture) {
    // Writes four bytes with the highest first, as PNG stores its numbers: 100'000 is 0x000186a0
    // and goes in as 00 01 86 a0. The band is passed by value, so only the returned copy changes.
    const auto put = [](std::string band, std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) band[at + i] = static_cast<char>(value >> (24 - 8 * i));
        return band;
    };
    // A PNG band is its signature, its IHDR chunk (the height at byte 20) and then its mark, the first chunk after it.
    constexpr std::size_t height = 20;
    // 8 bytes of signature, then 4 of length, 4 of type, 13 of data and 4 of CRC: 8 + 25 = 33.
    constexpr std::size_t afterHeader = 33;
    const std::vector<Change> changes{
        {"without its last band",
         [](auto bands) {
             return joined({bands.begin(), bands.end() - 1});
         }},
        {"without a band in the middle",
         [](auto bands) {
             bands.erase(bands.begin() + 3);
             return joined(bands);
         }},
        {"with two bands swapped",
         [](auto bands) {
             std::swap(bands[2], bands[3]);
             return joined(bands);
         }},
        {"cut inside a band", [](auto bands) { return joined(bands).substr(0, joined(bands).size() - 30); }},
        {"with a band of another width",
         [](auto bands) { return joined(bands) + bandsOf(contentsOf("cells.png"))[0]; }},
        {"with a chunk that runs past the end",
         [&](auto bands) {
             // This is the length of the mark's chunk, set to the largest that PNG allows.
             bands[0] = put(bands[0], afterHeader, 0x7fffffff);
             return joined(bands);
         }},
        {"claiming more rows than any screen needs",
         [&](auto bands) {
             bands[5] = put(bands[5], height, 100'000);
             return joined(bands);
         }},
        {"with a mark that is not numbers",
         [](auto bands) {
             const std::size_t mark = bands[1].find("band");
             // Steps over the four letters and the byte after them, to the first character of what
             // follows.
             bands[1][mark + 5] = 'x';
             return joined(bands);
         }},
        {"empty", [](auto /*bands*/) { return std::string{}; }},
    };
    const auto bands = bandsOf(contentsOf("ramp.png"));
    for (const Change& change : changes) {
        // `of` takes the bands by value, so every case starts from the undamaged ones.
        EXPECT_FALSE(readPictureFile(change.of(bands))) << change.name;
    }
}

TEST(PictureFile, ABandWhoseDataIsDamagedIsFoundByItsChecksum) {
    for (const char* name : {"ramp.png", "ramp.jpg"}) {
        SCOPED_TRACE(name);
        auto bands = bandsOf(contentsOf(name));
        // Well inside the coded data, which no reader of headers looks at.
        bands[4][bands[4].size() - 40] ^= 0x55;
        const std::string bytes = joined(bands);
        const auto file = readPictureFile(bytes);
        // Length and headers are unchanged, so the file is still read as a picture.
        ASSERT_TRUE(file);
        EXPECT_FALSE(file->bands[4].isIntact());
        EXPECT_TRUE(file->bands[3].isIntact());
    }
}

} // namespace
} // namespace pellumire
