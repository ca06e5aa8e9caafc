#pragma once

#include "engine/duration.h"

namespace pellumire {

/// Turns the uneven time between frames into whole steps of the world.
class StepPacer {
public:
    /// The number of steps to take now. After a stall the debt is paid a few steps a frame.
    int stepsAfter(std::chrono::nanoseconds elapsed);
    std::chrono::nanoseconds untilNextStep() const;

private:
    std::common_type_t<Duration, std::chrono::nanoseconds> owed_{};
};

} // namespace pellumire
