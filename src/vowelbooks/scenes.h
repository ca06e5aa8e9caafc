#pragma once

#include "app/app.h"

namespace pellumire::vowelbooks {

/// 1 to 5 for A, E, I, O and U.
SceneFactory book(int number);

} // namespace pellumire::vowelbooks
