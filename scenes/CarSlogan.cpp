/*
 * Keeps a Text that the slogan object already has, adding one otherwise, then gives that label and
 * the storage key to a new editor.
 */
#include "scenes/CarSlogan.h"

#include "platform/Engine.h"
#include "platform/Text.h"
#include "shell/Slogan_Editor.h"

Slogan_Editor& buildCarSlogan(Engine& engine, Object& holder, Object& slogan) {
    Slogan_Editor* out = nullptr;
    engine.building([&] {
        Text* label = slogan.getComponent<Text>();
        if (!label) label = &slogan.addComponent<Text>();
        out = &holder.addComponent<Slogan_Editor>();
        out->SloganOnCar = label;
        out->SloganKey = sloganKey;
    });
    return *out;
}
