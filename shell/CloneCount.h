#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

/// Reports how many live copies of each watched template a scene holds, for the driver's
/// `state`: `count.<name>(Clone)` for each name in `templates`, 0 included, so a script can
/// check that copies do not pile up.
class CloneCount : public Component {
public:
    /// The template names to count (scene data), e.g. "Shell" for "Shell(Clone)".
    std::vector<std::string> templates;

    /// Live copies of `templateName` ("<templateName>(Clone)", destroyed ones not counted).
    int count(const std::string& templateName) const;
    void writeState(StateWriter& out) const override;
};
