#include "shell/Slogan_Editor.h"

#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/Text.h"

void Slogan_Editor::onCreate() {
    operation("SaveSlogan", [this] { SaveSlogan(); });
    operation("MoveTaxiIntoView", [this] { MoveTaxiIntoView(); });
}

void Slogan_Editor::onStart() {
    require(SloganOnCar, "Slogan_Editor: the SloganOnCar label");
    requirePresent(!SloganKey.empty(), "Slogan_Editor: the SloganKey");
    LoadSlogan();
}

void Slogan_Editor::LoadSlogan() {
    std::string stored = engine().store().getString(SloganKey);
    // The field first: its change event copies it onto the label, and a stored slogan longer
    // than the field holds must still show whole on the car.
    if (InputField* field = SloganInput.get()) field->setText(stored);
    if (Text* label = SloganOnCar.get()) label->text = stored;
}

void Slogan_Editor::UpdateSloganUI() {
    InputField* field = SloganInput.get();
    Text* label = SloganOnCar.get();
    if (field && label) label->text = field->text();
}

void Slogan_Editor::SaveSlogan() {
    if (!require(SloganInput, "Slogan_Editor: the SloganInput field")) return;
    if (!requirePresent(!SloganKey.empty(), "Slogan_Editor: the SloganKey")) return;
    engine().store().setString(SloganKey, SloganInput->text());
}

void Slogan_Editor::MoveTaxiIntoView() {
    if (!require(Taxi, "Slogan_Editor: the Taxi")) return;
    Taxi->transform().setLocalEulerAngles({0, 0, 0});
}
