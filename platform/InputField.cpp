/*
 * Stores the field's text; each change passes through setText, which cuts before it compares, so
 * input beyond a full field changes nothing and runs no event.
 */
#include "platform/InputField.h"

std::string InputField::truncate(std::string text, int limit) {
    if (limit <= 0) return text;
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A byte that doesn't continue a sequence starts the next character.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == size_t(limit)) {
            // With limit 2, "aéb" is cut at byte 3, where the third character starts.
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::setText(std::string text) {
    text = truncate(std::move(text), characterLimit_);
    if (text == text_) return;
    text_ = std::move(text);
    onValueChanged.invoke(text_);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    setText(text_);
}
