/*
 * Turns bindings into click listeners and keeps their names in the same order.
 */
#include "platform/Button.h"

void Button::bind(Component& target, std::string operation) {
    Handle<Component> handle(target);
    std::string what = operation + " target of button " + object().path();
    // The handle is checked at each click, because the target may be destroyed after binding.
    onClick.addListener([this, handle, operation, what] {
        if (!require(handle, what)) return;
        handle->call(operation);
    });
    operations_.push_back(std::move(operation));
}

void Button::bind(std::string operation, std::function<void()> call) {
    onClick.addListener(std::move(call));
    operations_.push_back(std::move(operation));
}
