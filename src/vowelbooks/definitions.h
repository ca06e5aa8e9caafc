#pragma once

#include "app/settings.h"
#include "app/tracking.h"

#include <array>
#include <string>

namespace pellumire::vowelbooks {

/// All that makes one vowel book differ from another. Pages are numbered from 1.
struct BookDefinition {
    /// The book's place in `Settings::books`.
    int number;
    const char* pictureFolder;
    const char* audioFolder;
    /// Three letters each; a name starts with its capital.
    std::array<const char*, vowelBookPages> words;
    bool Tracking::*exists;
    /// The recordings of its names are filed under their capitals.
    bool capitalsInFileNames = false;
    /// Written to the console at each showing.
    const char* greeting = nullptr;

    std::string word(int page) const { return words.at(static_cast<std::size_t>(page - 1)); }
    std::string picturePath(int page) const;
    std::string wordSoundPath(int page) const;
    std::string storySoundPath(int page) const;
};

/// A, E, I, O and U.
const std::array<BookDefinition, vowelBookCount>& definitions();

} // namespace pellumire::vowelbooks
