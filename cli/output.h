// SPDX-License-Identifier: GPL-3.0-or-later
// Writing what the command line prints. Output that cannot be written (a
// full disk, a closed descriptor) is said on standard error, and the program
// ends with status 1, never a failure reported as success. A reader that has
// gone (quotello ... | head -1) ends it quietly, with status 1 as well.
#pragma once

#include <string>
#include <string_view>

#include "commandline.h"

namespace quotello::app {

// Buffered writes to a descriptor; the first error stops them.
class Output {
public:
    explicit Output(int fd);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Adds the text; writes out once a good deal has gathered. Returns
    // false once a write has failed.
    bool Add(std::string_view text);
    // Writes out what has gathered; false once a write has failed.
    bool Flush();
    // The error of the failed write, or 0.
    [[nodiscard]] int Error() const { return error_; }

private:
    int fd_;
    std::string buffer_;
    int error_ = 0;
};

// Says on standard error that the output could not be written, and why,
// unless its reader has gone; returns the status to end with, 1.
int WriteFailed(int error);

// Writes the outcome and returns the status to end with.
int Print(const CommandLineOutcome& outcome);

}  // namespace quotello::app
