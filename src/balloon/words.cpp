/*
 * Walks through each vowel book page by page and collects the words fit for spelling with their
 * file paths.
 */
#include "balloon/words.h"

#include "vowelbooks/definitions.h"

#include <set>

namespace pellumire::balloon {

std::vector<Word> wordSet() {
    std::vector<Word> words;
    for (const vowelbooks::BookDefinition& book : vowelbooks::definitions()) {
        for (int page = 1; page <= vowelBookPages; ++page) {
            const std::string word = book.word(page);
            // Capitals come before 'a' in ASCII. The word must not be empty, as front() needs a
            // character.
            const bool isName = word.front() < 'a';
            // A set drops duplicates: "egg" leaves {e, g}, and 2 < 3 marks a repeat.
            const bool repeatsLetter = std::set(word.begin(), word.end()).size() < word.size();
            if (!isName && !repeatsLetter) words.push_back({word, book.wordSoundPath(page), book.picturePath(page)});
        }
    }
    return words;
}

} // namespace pellumire::balloon
