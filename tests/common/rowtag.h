// SPDX-License-Identifier: GPL-3.0-or-later
// Names each row of a parameterised test by its tag, so that a failure
// says which row it was: INSTANTIATE_TEST_SUITE_P(Rows, Test, Values(...), RowTag).
#pragma once

#include <ostream>
#include <string>

namespace quotello {

inline constexpr auto RowTag = [](const auto& info) { return std::string(info.param.tag); };

// A row with a tag, as GoogleTest prints it in a failure: by its tag alone,
// not as a dump of its bytes. In the same unnamed namespace as the tests'
// own rows, where GoogleTest looks for it.
namespace {

// Left as it is written: clang-format 14 and 19 lay out a requires clause
// differently.
// clang-format off
template <typename Row>
    requires requires(const Row& row) { row.tag; }
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.tag;
}
// clang-format on

}  // namespace

}  // namespace quotello
