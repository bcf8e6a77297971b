// SPDX-License-Identifier: GPL-3.0-or-later
// Where start-up time goes, for bench/startup.py: with QUOTELLO_STARTUP_TRACE
// set in the environment, the end of each stage is written to standard error
// as "startup-trace STAGE SECONDS", on the monotonic clock that the script
// starts the process by. Otherwise it does nothing but look at a flag.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quotello::app {

inline void TraceStage(const char* stage) {
    static const bool on = std::getenv("QUOTELLO_STARTUP_TRACE") != nullptr;
    if (!on) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "startup-trace %s %lld.%09ld\n", stage, static_cast<long long>(now.tv_sec), now.tv_nsec);
}

}  // namespace quotello::app
