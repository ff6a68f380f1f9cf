#pragma once
// A fresh temporary directory for a test's files.
#include <string>

/// A new directory under the system's temp folder, removed with everything in it when the
/// object goes. Throws std::runtime_error when none can be made.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path;
    /// `name` inside the directory.
    std::string file(const std::string& name) const { return path + "/" + name; }
};
