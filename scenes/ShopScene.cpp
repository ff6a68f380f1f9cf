#include "scenes/ShopScene.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "garage/ShopUIManager.h"
#include "platform/Engine.h"
#include "scenes/Catalogue.h"
#include "scenes/LoadingCover.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"
#include "scenes/ShopSceneCar.h"
#include "scenes/ShopSceneCatalogue.h"
#include "scenes/ShopSceneScreen.h"
#include "scenes/ShopSceneSlogan.h"
#include "scenes/ShopSceneView.h"

namespace {

// The rig's lists must match its models and mounts, and every tab a page.
std::vector<std::string> rigProblems(const ShopUIManager& shop) {
    std::vector<std::string> problems;
    auto same = [&](size_t a, size_t b, const char* what) {
        if (a != b)
            problems.push_back(std::string(what) + ": " + std::to_string(a) + " for " + std::to_string(b));
    };
    same(shop.Looks.size(), shop.Meshes.size(), "car looks for the models");
    same(shop.Meshes.size(), catalogueCars().size(), "car models for the catalogue's cars");
    same(shop.LastRims.size(), shop.RimTransform.size(), "rim slots for the mounts");
    same(shop.LastTankRims.size(), shop.TankRimTransform.size(), "rim slots for the extra mounts");
    same(shop.RimTemplates.size(), catalogueRims().size(), "rim templates for the catalogue's rims");
    same(shop.Tabs.size(), shop.Shops.size(), "tabs for the pages");
    return problems;
}

}  // namespace

void buildShopScene(Engine& engine, const GameConfig&) {
    std::vector<std::string> problems =
        catalogueProblems(catalogueCars(), catalogueRims(), cataloguePaints(), catalogueUnlocks());
    // The canvas comes first so that the experience service puts its notices under it; it has no
    // first-frame step of its own, so the services' steps still come first.
    Object& canvas = buildShopSceneCanvas(engine);
    buildSharedServices(engine);
    ShopEffectManager& effects = buildShopSceneEffects(engine);
    ShopSceneCar car = buildShopSceneCar(engine);
    buildShopSceneView(engine, canvas, car);
    ShopSceneScreen screen = buildShopSceneScreen(engine, canvas, car, effects);
    buildShopSceneSlogan(engine, screen, car);
    buildShopSceneAbilityPanel(engine, screen);
    buildShopSceneCatalogue(engine, screen);
    buildLoadingCover(engine, &canvas);
    for (const std::string& p : rigProblems(*screen.shop)) problems.push_back(p);
    if (!problems.empty()) throw std::logic_error("Shop_Scene: " + problems.front());
}
