#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

class InputField;
class Text;

/// The slogan on a car: shows the stored slogan on the car's label at its first frame, and in
/// the garage mirrors the input field onto the label while the player types, stores the field's
/// text when asked, and turns the car back to its unturned pose. It sits on every car that shows
/// a slogan, the garage's and the play scenes', so the text saved in the garage is the one each
/// of them shows. Stored key: the text `SloganKey` names, read at the first frame and written
/// only by SaveSlogan; a missing key is the empty slogan. Any text is kept and shown unchanged.
class Slogan_Editor : public Component {
public:
    /// The label on the car that shows the slogan (scene data).
    Handle<Text> SloganOnCar;
    /// Where the player types; only the garage has one, so a play car leaves it unset.
    Handle<InputField> SloganInput;
    /// The car whose pose MoveTaxiIntoView resets; garage only.
    Handle<Object> Taxi;
    /// The name the slogan is stored under (scene data).
    std::string SloganKey;

    /// The label shows the stored slogan, and the input field (when there is one) holds it too,
    /// cut to the field's character limit, so a save without typing keeps the slogan.
    void LoadSlogan();
    /// The label shows the input field's current text, unchanged. The field's change event
    /// calls it.
    void UpdateSloganUI();
    /// Stores the input field's current text under `SloganKey`, as it is.
    void SaveSlogan();
    /// Sets `Taxi`'s local rotation to (0, 0, 0), undoing the turn made by dragging.
    void MoveTaxiIntoView();

protected:
    void onCreate() override;  // registers SaveSlogan and MoveTaxiIntoView for buttons
    void onStart() override;   // LoadSlogan
};
