/*
 * Builds the black loading cover as one object with a layout, an image and the LoadingScreen
 * component.
 */
#include "scenes/LoadingCover.h"

#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "shell/LoadingScreen.h"

LoadingCover buildLoadingCover(Engine& engine, Object* canvas) {
    LoadingCover out;
    engine.building([&] {
        Object& o = engine.createObject("LoadingScreen", canvas);
        auto& layout = o.addComponent<Panel>();
        // Anchors at opposite corners stretch the cover with the canvas.
        layout.anchorMin = {0, 0};
        layout.anchorMax = {1, 1};
        o.addComponent<Image>().color = Color::black();
        out.cover = &o.addComponent<LoadingScreen>();
    });
    return out;
}
