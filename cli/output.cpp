// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quotello::app {

namespace {

constexpr int kWriteFailed = 1;
constexpr std::size_t kChunk = std::size_t{64} * 1024;

// Why a write failed, in words.
std::string WriteProblem(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "kein Platz mehr auf dem Datenträger";
        case EBADF:
            return "die Ausgabe ist geschlossen";
        case EIO:
            return "Ein-/Ausgabefehler";
        default:
            return "Fehler " + std::to_string(error);
    }
}

// Writes all of `bytes` to the descriptor; returns 0, or the error.
int WriteAll(int fd, std::string_view bytes) {
    // A reader that has gone away is a failed write, ended with a status
    // rather than by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace

Output::Output(int fd) : fd_(fd) {
    buffer_.reserve(kChunk * 2);
}

bool Output::Add(std::string_view text) {
    if (error_ != 0) return false;
    buffer_ += text;
    return buffer_.size() < kChunk || Flush();
}

bool Output::Flush() {
    if (error_ != 0) return false;
    error_ = WriteAll(fd_, buffer_);
    buffer_.clear();
    return error_ == 0;
}

int WriteFailed(int error) {
    // A reader that has taken what it wanted (| head) and gone asks for no
    // more, and for no word about it.
    if (error == EPIPE) return kWriteFailed;
    WriteAll(STDERR_FILENO, "quotello: Die Ausgabe ließ sich nicht schreiben: " + WriteProblem(error) + ".\n");
    return kWriteFailed;
}

int Print(const CommandLineOutcome& outcome) {
    const int fd = outcome.toStandardError ? STDERR_FILENO : STDOUT_FILENO;
    const int error = WriteAll(fd, outcome.text);
    if (error != 0 && fd == STDOUT_FILENO) return WriteFailed(error);
    if (!outcome.note.empty()) WriteAll(STDERR_FILENO, outcome.note);
    return outcome.status;
}

}  // namespace quotello::app
