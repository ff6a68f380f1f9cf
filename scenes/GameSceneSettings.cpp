/*
 * Fills the settings panel made by the run-end builder and adds the language panel and the
 * home-screen effects. The language controller and its panel are made first, because a button in
 * the settings opens that panel. Quality, links, data deletion and scene reload follow, each with
 * its component on an object and its buttons bound to that component. If the settings panel is
 * missing, those items are skipped, but the language panel and the home effects are still built.
 */
#include "scenes/GameSceneSettings.h"

#include <iterator>
#include <string>

#include "highway/NarritiveSystem.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/GameSceneDialogs.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneUi.h"
#include "scenes/SceneLocales.h"
#include "shell/CloseObjectButton.h"
#include "shell/LanguageController.h"
#include "shell/NewsRandomiser.h"
#include "shell/ReloadScene.h"
#include "shell/ResetSavedData.h"
#include "shell/SettingsLinks.h"
#include "shell/ToggleShadows.h"
#include "shell/UIAnimation.h"
#include "shell/ZibbetGameUsed.h"

namespace {

using namespace gameSceneUi;

// Each language's name in itself, in the order of kSceneLocales.
constexpr const char* kLanguageNames[] = {"English", "Afrikaans", "isiZulu"};
// buildLanguagePanel indexes the names with the locale's index, so a locale without a name would
// read past the end of the array. This stops the build instead.
static_assert(std::size(kLanguageNames) == kSceneLocales.size(), "one name per locale");

// A button named Button_EnableObject_<target> or Button_DisableObject_<target> that shows or
// hides `target`.
Button& showHideButton(Engine& engine, Object* parent, Vec2 position, Object& target, bool show) {
    // The operation also begins the object's name: showing DeleteDataConfirm gives
    // "Button_EnableObject_DeleteDataConfirm", bound to Button_EnableObject.
    const char* op = show ? "Button_EnableObject" : "Button_DisableObject";
    Object& o = engine.createObject(std::string(op) + "_" + target.name(), parent);
    place(o, position);
    o.addComponent<Image>();
    auto& closer = o.addComponent<CloseObjectButton>();
    // Holds the target for showing as well as for hiding; only the bound operation differs.
    closer.ObjectToDisable = &target;
    auto& b = o.addComponent<Button>();
    b.bind(closer, op);
    return b;
}

Object& buildLanguagePanel(Engine& engine, Object* canvas, LanguageController& controller) {
    Object& languages = panel(engine, "LanguageSelectPanel", canvas, false);
    for (size_t i = 0; i < kSceneLocales.size(); ++i) {
        Object& o = engine.createObject("ChangeLocale_" + std::to_string(i), &languages);
        // Three locales land at y = 200, 40 and -120, above the close button at -400. A fifth
        // would land at -440, on top of that button.
        place(o, {0, 200 - 160 * float(i)});
        o.addComponent<Image>();
        Handle<LanguageController> h(controller);
        // The index is copied into each listener, so every button keeps its own locale after the
        // loop has moved on. It is the position in kSceneLocales, so reordering that list changes
        // what each button selects.
        o.addComponent<Button>().bind("ChangeLocale", [h, index = int(i), e = &engine] {
            if (require(*e, h, "ChangeLocale: the LanguageController")) h->ChangeLocale(index);
        });
        label(engine, "LanguageName", &o, {0, 0}).text = kLanguageNames[i];
    }
    showHideButton(engine, &languages, {0, -400}, languages, false);
    return languages;
}

void buildQuality(Engine& engine, Object& settings, GameSceneSettings& out) {
    // On an object of its own that is always shown: the stored mode is applied at the scene's
    // first frame, not when the settings panel first opens.
    auto& quality = engine.createObject("ToggleShadows").addComponent<ToggleShadows>();
    quality.Text = &label(engine, "QualityText", &settings, {200, 300});
    button(engine, "ToggleShadowsFunc", &settings, {0, 300}, quality, "ToggleShadowsFunc");
    quality.Sun = &engine.createObject("Sun");
    quality.PPVolume = &engine.createObject("PPVolume");
    // Decoration only: the heat shimmer over the road, shown in HD.
    Object& haze = engine.createObject("HeatHaze");
    haze.transform().setPosition({0, 1, 40});
    haze.addComponent<ParticleEffect>();
    // Effects in this list follow the graphics mode; a new decorative effect has to be added here
    // to be switched along with the haze.
    quality.ParticleSystems.push_back(&haze);
    out.quality = &quality;
}

void buildLinks(Engine& engine, Object& settings) {
    auto& links = engine.createObject("SettingsLinks").addComponent<SettingsLinks>();
    // Each entry is both the button's name and the operation of SettingsLinks it calls. The five
    // buttons stand in one row at x = -400, -200, 0, 200 and 400.
    const char* ops[] = {"LinkToIG", "LinkToTikTok", "LinkToPlaystore", "LinktoMerchStore",
                         "LinktoZibbetGame"};
    float x = -400;
    for (const char* op : ops) {
        button(engine, op, &settings, {x, 120}, links, op);
        x += 200;
    }
    Button& promotion = button(engine, "UsedZibbet", &settings, {0, -40}, links, "LinktoZibbetGame");
    // A second binding on the same button: one press opens the link and also calls UsedZibbet on
    // the component added here.
    promotion.bind(promotion.object().addComponent<ZibbetGameUsed>(), "UsedZibbet");
}

// Deleting takes two presses: the button in the settings only shows the confirmation, and the wipe
// is bound to DeleteData inside it. The other button there hides the confirmation and leaves the
// data alone.
void buildDeleteData(Engine& engine, Object& settings) {
    Object& confirm = panel(engine, "DeleteDataConfirm", &settings, false);
    label(engine, "DeleteDataQuestion", &confirm, {0, 120}).text = "Delete all progress and settings?";
    Object& o = engine.createObject("DeleteData", &confirm);
    place(o, {-200, -80});
    o.addComponent<Image>();
    auto& wipe = o.addComponent<ResetSavedData>();
    auto& closer = o.addComponent<CloseObjectButton>();
    closer.ObjectToDisable = &confirm;
    auto& b = o.addComponent<Button>();
    // Two bindings on one click, the first to wipe the data and the second to hide the
    // confirmation.
    b.bind(wipe, "DeleteData");
    b.bind(closer, "Button_DisableObject");
    showHideButton(engine, &confirm, {200, -80}, confirm, false);
    showHideButton(engine, &settings, {0, -200}, confirm, true);
}

// The headline and the pulse depend on different objects of the run-end builder, so each is
// checked separately and one can be built without the other.
void buildHomeEffects(Engine& engine, const GameSceneRunEnd& runEnd, GameSceneSettings& out) {
    if (require(engine, runEnd.homeScreen, "buildGameSceneSettings: HomeScreen")) {
        Text& headline = label(engine, "HeadlineText", runEnd.homeScreen, {0, 500});
        auto& news = headline.object().addComponent<NewsRandomiser>();
        news.Headlines = {"Rank fares up by two rand", "Robots out on the main road again",
                          "Local taxi driver wins best hooter", "New rims spotted on the highway",
                          "Cops promise fewer chases this winter"};
        news.HeadlineText = &headline;
        out.headline = &news;
    }
    if (require(engine, runEnd.playButton, "buildGameSceneSettings: play_button")) {
        auto& pulse = runEnd.playButton->addComponent<UIAnimation>();
        pulse.scalingAnimationTime = 0.6f;
        pulse.scalingAnimationSpeed = 1;
        pulse.scaleSizeMultiplier = 1.1f;
    }
}

}  // namespace

GameSceneSettings buildGameSceneSettings(Engine& engine, const GameSceneRoad& road,
                                         const GameSceneRunEnd& runEnd, const GameSceneDialogs& dialogs) {
    GameSceneSettings out;
    engine.building([&] {
        auto& controller = engine.createObject("LanguageController").addComponent<LanguageController>();
        out.language = &controller;
        // The dialogs may be absent or gone by the time a language is chosen, so the callback
        // tests the handle. It returns false if there was no dialog to change and true once the
        // welcome message was changed.
        Handle<NarritiveSystem> welcome(dialogs.dialogs);
        controller._NS = [welcome] {
            if (!welcome) return false;
            welcome->ChangeWelcomeMessage();
            return true;
        };
        // Must come before the settings block, which dereferences out.languagePanel for the button
        // that opens it.
        out.languagePanel = &buildLanguagePanel(engine, road.canvas, controller);
        controller.LanguageSelectPanel = out.languagePanel;

        if (require(engine, runEnd.settingsPanel, "buildGameSceneSettings: settigns_ui_dynamic")) {
            Object& settings = *runEnd.settingsPanel;
            showHideButton(engine, &settings, {0, 460}, *out.languagePanel, true);
            buildQuality(engine, settings, out);
            buildLinks(engine, settings);
            buildDeleteData(engine, settings);
            auto& reload = engine.createObject("ReloadScene").addComponent<ReloadScene>();
            button(engine, "ButtonReloadScene", &settings, {0, -340}, reload, "ButtonReloadScene");
        }
        buildHomeEffects(engine, runEnd, out);
    });
    return out;
}
