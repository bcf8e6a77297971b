// SPDX-License-Identifier: GPL-3.0-or-later
// Names each row of a parameterised test by its tag, so that a failure
// says which row it was: INSTANTIATE_TEST_SUITE_P(Rows, Test, Values(...), RowTag).
#pragma once

#include <string>

namespace quotello {

inline constexpr auto RowTag = [](const auto& info) { return std::string(info.param.tag); };

}  // namespace quotello
