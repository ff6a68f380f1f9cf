/*
 * Adds the slogan controls to the screen's editor holder and ties them to an editor component that
 * lives on the car. Typing goes from the input field straight to the editor, which the two buttons
 * also call. The car and the screen have to be built first, since both supply objects used here.
 */
#include "scenes/ShopSceneSlogan.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Panel.h"
#include "scenes/CarSlogan.h"
#include "scenes/ListenWhileAlive.h"
#include "scenes/ShopSceneCar.h"
#include "scenes/ShopSceneScreen.h"
#include "shell/Slogan_Editor.h"

namespace {

constexpr int kSloganCharacters = 20;

// The unnamed namespace keeps this apart from the placed helper in ShopSceneScreen.cpp; this one
// also adds an Image.
Object& placed(Engine& engine, const char* name, Object& parent, Vec2 position) {
    Object& o = engine.createObject(name, &parent);
    o.addComponent<Panel>().anchoredPosition = position;
    o.addComponent<Image>();
    return o;
}

}  // namespace

Slogan_Editor& buildShopSceneSlogan(Engine& engine, const ShopSceneScreen& screen, const ShopSceneCar& car) {
    Object& holder = *screen.sloganEditor;
    // On the car, not in the holder: the holder's page is hidden at first, and the car must show
    // the stored slogan from the first frame.
    Slogan_Editor& editor = buildCarSlogan(engine, *car.root, *car.body.Slogan);
    engine.building([&] {
        editor.Taxi = car.root;
        auto& field = placed(engine, "SloganInput", holder, {0, 0}).addComponent<InputField>();
        field.setCharacterLimit(kSloganCharacters);
        // The listener holds a handle, not a plain reference, so it does not depend on the editor
        // outliving the field.
        listenWhileAlive(field.onValueChanged, Handle<Slogan_Editor>(editor), &Slogan_Editor::UpdateSloganUI);
        editor.SloganInput = &field;
        placed(engine, "SaveSlogan", holder, {-150, -100}).addComponent<Button>().bind(editor, "SaveSlogan");
        placed(engine, "MoveTaxiIntoView", holder, {150, -100})
            .addComponent<Button>()
            .bind(editor, "MoveTaxiIntoView");
    });
    return editor;
}
