/*
 * Blackens its own image at the first frame, then removes its object through a delayed call.
 */
#include "shell/LoadingScreen.h"

#include "platform/Engine.h"
#include "platform/Image.h"

LoadingScreen::LoadingScreen() {
    operation("EndLoading", [this] { EndLoading(); });
}

void LoadingScreen::onStart() {
    LoadImage = getComponent<Image>();
    if (require(LoadImage, "LoadingScreen: the image on its own object")) LoadImage->color = Color::black();
    // Scheduled even when the image is missing, so the object still goes away.
    invoke("EndLoading", CoverSeconds);
}

void LoadingScreen::EndLoading() { engine().destroy(object()); }
