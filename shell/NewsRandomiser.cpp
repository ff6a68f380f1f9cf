#include "shell/NewsRandomiser.h"

#include "platform/Engine.h"
#include "platform/Text.h"

void NewsRandomiser::onStart() {
    if (Headlines.empty() || !require(HeadlineText, "NewsRandomiser: HeadlineText")) return;
    HeadlineText->text = Headlines[size_t(engine().random().range(0, int(Headlines.size())))];
}
