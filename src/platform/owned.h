#pragma once

#include <memory>

namespace pellumire {

template <auto Release> struct Releaser {
    template <class Resource> void operator()(Resource* resource) const { Release(resource); }
};

/// A C library's resource, given back through the function that the library has for it.
template <class Resource, auto Release> using Owned = std::unique_ptr<Resource, Releaser<Release>>;

} // namespace pellumire
