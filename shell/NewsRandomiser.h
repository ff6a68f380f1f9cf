#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

class Text;

/// Shows one headline, drawn at random when its scene starts: from a stream of its own seeded
/// with the engine's seed, so the same seed shows the same headline and the engine's own
/// sequence (the road's) is left as it was.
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
