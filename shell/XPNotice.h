#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class Text;

/// The floating experience notice: a label that rises 50 units into place under the "MainCNV"
/// canvas over half a second of game time and then destroys its object. Sits on the root of
/// the notice template.
class XPNotice : public Component {
public:
    /// The label that shows the notice; set by the template.
    Handle<::Text> Text;

    /// Shows "+ <XP> XP" for a grant; the notice lasts half a second.
    void SetXPValue(int XP);
    /// Shows "LEVEL UP!"; the notice rests in place for another half second.
    void SetLevelUPValue();

protected:
    /// Moves the notice under the "MainCNV" canvas, its pose values becoming local ones;
    /// without a canvas the notice removes itself with a log line.
    void onStart() override;
    /// Rises on scaled time (still at time scale 0) and destroys the object once done.
    void onUpdate() override;

private:
    float t = 0;            // elapsed notice time: twice the game time
    float Lifetime = 1.0f;  // the notice goes once t is past this
};
