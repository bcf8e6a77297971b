// SPDX-License-Identifier: GPL-3.0-or-later
// The core's tests run with the environment every test of the suite has
// (the day, the years, an empty data folder of the user's), set here
// before any test: "NAME=value|NAME=value".
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

const bool kPinned = [] {
    std::string_view all = QUOTELLO_TEST_ENVIRONMENT;
    while (!all.empty()) {
        const std::string_view entry = all.substr(0, all.find('|'));
        const std::size_t equals = entry.find('=');
        ::setenv(std::string(entry.substr(0, equals)).c_str(), std::string(entry.substr(equals + 1)).c_str(), 1);
        all.remove_prefix(std::min(all.size(), entry.size() + 1));
    }
    return true;
}();

}  // namespace
