#include "Skyletters/score.h"

#include <iomanip>
#include <sstream>

namespace pellumire::skyletters {
namespace {

constexpr const char* scoreFile = "scorefile.txt";
/// Three counters on one line. Anything longer is no score file.
constexpr std::size_t longestScoreFile = 256;

} // namespace

void Counter::set(int value) {
    value_ = value;
    if (text_) text_->setText(written());
}

std::string Counter::written() const {
    std::ostringstream digits;
    digits << std::setfill('0') << std::internal << std::setw(digits_) << value_;
    return digits.str();
}

bool Score::save(Files& files) const {
    return !files.writeDocument(scoreFile, level.written() + ',' + treats.written() + ',' + score.written() +
                                               "(level,treats,score)");
}

bool Score::load(Files& files) {
    // By the commas rather than by column, so that a counter which has outgrown its digits comes back whole.
    std::istringstream line{files.readDocument(scoreFile, longestScoreFile).bytes};
    int storedLevel = 0;
    int storedTreats = 0;
    int storedScore = 0;
    char comma = 0;
    if (!(line >> storedLevel >> comma >> storedTreats >> comma >> storedScore)) return false;
    level.set(storedLevel);
    treats.set(storedTreats);
    score.set(storedScore);
    return true;
}

} // namespace pellumire::skyletters
