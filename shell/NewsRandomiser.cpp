#include "shell/NewsRandomiser.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Text.h"

void NewsRandomiser::onStart() {
    if (Headlines.empty() || !require(HeadlineText, "NewsRandomiser: HeadlineText")) return;
    // Its own stream from the engine's seed: a seeded run's road must not depend on whether the
    // home screen shows a headline.
    Random draw(engine().random().seed());
    HeadlineText->text = Headlines[size_t(draw.range(0, int(Headlines.size())))];
}
