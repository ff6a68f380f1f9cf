/*
 * Collects state by passing one StateWriter through the components and copying what they wrote
 * into a map sorted by name.
 */
#include "support/State.h"

#include "platform/Component.h"
#include "platform/Engine.h"

namespace {
StateFields fieldsOf(const StateWriter& w) { return {w.fields().begin(), w.fields().end()}; }
}  // namespace

// Dead objects and components are skipped, but inactive ones are not, so hidden objects still
// report.
StateFields stateOf(const Engine& engine) {
    StateWriter w;
    for (const auto& o : engine.objects()) {
        if (!o->alive()) continue;
        for (const auto& c : o->components())
            if (c->alive()) c->writeState(w);
    }
    return fieldsOf(w);
}

StateFields stateOf(const Component& component) {
    StateWriter w;
    component.writeState(w);
    return fieldsOf(w);
}

std::string stateField(const StateFields& fields, const std::string& name) {
    auto it = fields.find(name);
    return it == fields.end() ? "absent" : it->second;
}
