#pragma once

#include <string>
#include <vector>

namespace pellumire::balloon {

struct Word {
    std::string text;
    std::string audioPath;
    std::string picturePath;
};

/// The words of the vowel books, in their order, but for the names and the words that hold a letter twice.
std::vector<Word> wordSet();

} // namespace pellumire::balloon
