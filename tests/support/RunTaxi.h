#pragma once
// Runs the built `taxi` binary as a child process (no shell) and collects what it prints.
#include <string>
#include <vector>

#include "support/TempDir.h"  // the store folder most runs take

struct TaxiRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    /// Lines of stdout that start with `kind<TAB>`.
    std::vector<std::string> records(const std::string& kind) const;
};

/// Runs TAXI_BINARY with `args`, feeding `input` on stdin; `env` ("NAME=VALUE") is added to the
/// environment it inherits. Input that taxi never reads (it exited first) is dropped, not an
/// error. A child ended by a signal has exit code 128 + the signal.
TaxiRun runTaxi(const std::vector<std::string>& args, const std::string& input = "",
                const std::vector<std::string>& env = {});

/// One write(2) to a pipe that never raises SIGPIPE: a reader that has gone gives -1 with
/// errno EPIPE, as any other write error. Use it for every pipe that feeds a child process,
/// which may exit before it reads.
long writeToPipe(int fd, const char* data, size_t size);
