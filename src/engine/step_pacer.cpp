#include "engine/step_pacer.h"

#include <algorithm>

namespace pellumire {
namespace {

constexpr int mostStepsPerFrame = 8;
// Racing through more than this would lose a child the game while the screen was frozen.
constexpr auto longestDebt = 1s;

} // namespace

int StepPacer::stepsAfter(std::chrono::nanoseconds elapsed) {
    owed_ = std::min<decltype(owed_)>(owed_ + elapsed, longestDebt);
    const int steps = std::min(static_cast<int>(owed_ / stepTime), mostStepsPerFrame);
    owed_ -= steps * stepTime;
    return steps;
}

std::chrono::nanoseconds StepPacer::untilNextStep() const {
    return std::max(std::chrono::ceil<std::chrono::nanoseconds>(stepTime - owed_), 0ns);
}

} // namespace pellumire
