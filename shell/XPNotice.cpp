#include "shell/XPNotice.h"

#include <algorithm>
#include <string>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Text.h"

void XPNotice::SetXPValue(int XP) {
    if (Text) Text->text = "+ " + std::to_string(XP) + " XP";
    Lifetime = 1.0f;
}

void XPNotice::SetLevelUPValue() {
    if (Text) Text->text = "LEVEL UP!";
    Lifetime = 2.0f;
}

void XPNotice::onStart() {
    Object* canvas = Canvas::findMain(engine());
    if (!require(canvas, "the \"MainCNV\" canvas for the experience notice")) {
        engine().destroy(object());
        return;
    }
    // Not keeping the world pose: the template's pose values are the notice's place on the canvas.
    transform().setParent(&canvas->transform(), false);
}

void XPNotice::onUpdate() {
    // The height uses t from before this frame's step, so the first frame shows the start height.
    float x = transform().localPosition().x;
    transform().setLocalPosition({x, -50.0f + 50.0f * std::clamp(t, 0.0f, 1.0f), 0.0f});
    t += 2.0f * engine().time().deltaTime;
    if (t > Lifetime) engine().destroy(object());
}
