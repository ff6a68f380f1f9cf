#pragma once
#include <string>

/// A loaded scene: its name and its position in the build list (-1 for the scene of objects
/// kept across loads).
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

private:
    std::string name_;
    int buildIndex_;
};
