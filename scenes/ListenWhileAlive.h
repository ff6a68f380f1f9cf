#pragma once
#include "platform/Event.h"
#include "platform/Handle.h"

/// Wires `event` to `handler` of `target` for as long as the target lives: a target gone with its
/// object hears nothing more (the event's arguments, if any, are not passed on).
template <class T, class... Args>
void listenWhileAlive(Event<Args...>& event, Handle<T> target, void (T::*handler)()) {
    event.addListener([target, handler](Args...) {
        if (target) (target.get()->*handler)();
    });
}
