#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace pellumire {

/// While it lives, the calling thread's file rights are its owner's, as they are for any user: a file that its owner
/// may not read cannot be read, even when the tests run as root.
class WithoutOverridingRights {
public:
    WithoutOverridingRights() {
        if (syscall(SYS_capget, &header_, kept_.data()) != 0) throw std::runtime_error("cannot read the rights");
        auto lessened = kept_;
        for (const unsigned right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lessened[right / 32].effective &= ~(1U << (right % 32));
        }
        if (syscall(SYS_capset, &header_, lessened.data()) != 0) throw std::runtime_error("cannot give up rights");
    }
    WithoutOverridingRights(const WithoutOverridingRights&) = delete;
    WithoutOverridingRights& operator=(const WithoutOverridingRights&) = delete;
    ~WithoutOverridingRights() { syscall(SYS_capset, &header_, kept_.data()); }

private:
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> kept_{};
};

} // namespace pellumire
