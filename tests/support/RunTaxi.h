#pragma once
// Runs the built `taxi` binary as a child process (no shell) and collects what it prints.
#include <string>
#include <vector>

struct TaxiRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    /// Lines of stdout that start with `kind<TAB>`.
    std::vector<std::string> records(const std::string& kind) const;
};

/// Runs TAXI_BINARY with `args`, feeding `input` on stdin.
TaxiRun runTaxi(const std::vector<std::string>& args, const std::string& input = "");

/// A fresh temporary directory, removed when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string path;
    std::string file(const std::string& name) const { return path + "/" + name; }
};
