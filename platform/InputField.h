#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

/// A one-line text input. The player types through Pointer::type; code may set the text too.
class InputField : public Component {
public:
    /// False: the player cannot type into it (code still can set the text).
    bool interactable = true;
    /// Runs with the new text whenever the text changes, by the player or by code.
    Event<std::string> onValueChanged;
    /// Runs with the text when the player finishes editing (after typing).
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    /// Sets the text, cut to the character limit on a character boundary (UTF-8); runs
    /// onValueChanged when that changed it.
    void setText(std::string text);
    /// Characters (not bytes) the field holds at most; 0 for no limit. Lowering it cuts the text.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);

    /// `text` cut to at most `limit` UTF-8 characters (0: whole); a cut never splits a character.
    static std::string truncate(std::string text, int limit);

private:
    std::string text_;
    int characterLimit_ = 0;
};
