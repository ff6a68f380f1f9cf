#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Text;

/// Shows one headline, drawn with the engine's seeded random source, when its scene starts.
class NewsRandomiser : public Component {
public:
    /// The candidate headlines; with none the label keeps its text.
    std::vector<std::string> Headlines;
    /// Where the chosen headline is shown; set in the scene.
    Handle<Text> HeadlineText;

protected:
    /// Draws an index in [0, Headlines.size()) and shows that headline, once.
    void onStart() override;
};
