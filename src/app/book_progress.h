#pragma once

#include "app/settings.h"

namespace pellumire {

bool allBooksHaveLevel(const Settings& settings, int level);

} // namespace pellumire
