#pragma once
#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Text.h"

/// Small interface parts for the play scenes' builders: every part is a Panel-placed object under
/// `parent`, centred on its anchor.
namespace gameSceneUi {

inline Panel& place(Object& o, Vec2 position, Vec2 anchor = {0.5f, 0.5f}) {
    auto& layout = o.addComponent<Panel>();
    layout.anchorMin = layout.anchorMax = anchor;
    layout.anchoredPosition = position;
    return layout;
}

/// A panel with a plain image, shown or hidden from the start.
inline Object& panel(Engine& engine, const std::string& name, Object* parent, bool shown) {
    Object& o = engine.createObject(name, parent);
    place(o, {0, 0});
    o.addComponent<Image>();
    o.setActive(shown);
    return o;
}

/// A button object named `name` whose click calls `operation` of `target`.
inline Button& button(Engine& engine, const std::string& name, Object* parent, Vec2 position,
                      Component& target, const char* operation) {
    Object& o = engine.createObject(name, parent);
    place(o, position);
    o.addComponent<Image>();
    auto& b = o.addComponent<Button>();
    b.bind(target, operation);
    return b;
}

inline Text& label(Engine& engine, const std::string& name, Object* parent, Vec2 position,
                   Vec2 anchor = {0.5f, 0.5f}) {
    Object& o = engine.createObject(name, parent);
    place(o, position, anchor);
    return o.addComponent<Text>();
}

/// The parts of a dialog panel.
struct DialogPanel {
    Object* panel = nullptr;
    Text* sentence = nullptr;
    Image* portrait = nullptr;
};

/// The dialog panel of the play scenes: "NarritiveInterface" under `canvas`, hidden, with its
/// sentence "DialougeText", its portrait "PromptImage" and a "CloseInterface" button that calls
/// that operation of `dialogs`.
inline DialogPanel dialogPanel(Engine& engine, Object* canvas, Component& dialogs) {
    DialogPanel out;
    out.panel = &panel(engine, "NarritiveInterface", canvas, false);
    out.sentence = &label(engine, "DialougeText", out.panel, {0, 80});
    Object& portrait = engine.createObject("PromptImage", out.panel);
    place(portrait, {-380, 80});
    out.portrait = &portrait.addComponent<Image>();
    button(engine, "CloseInterface", out.panel, {0, -200}, dialogs, "CloseInterface");
    return out;
}

}  // namespace gameSceneUi
