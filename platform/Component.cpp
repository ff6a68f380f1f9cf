/*
 * Gives components named operations and forwards delayed calls, routines and enabling to the
 * engine. Names are resolved to indexes in operations_, and the engine is given the index rather
 * than the name.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Format.h"

bool componentAlive(const Component& c) { return c.alive(); }

void Component::setEnabled(bool enabled) { engine().setComponentEnabled(*this, enabled); }

void Component::operation(std::string name, std::function<void()> fn) {
    for (auto& [n, f] : operations_)
        if (n == name) {
            // Replacing in place keeps the index, so delayed calls already scheduled under it run
            // the new function.
            f = std::move(fn);
            return;
        }
    operations_.emplace_back(std::move(name), std::move(fn));
}

int Component::operationIndex(std::string_view name) const {
    for (size_t i = 0; i < operations_.size(); ++i)
        if (operations_[i].first == name) return int(i);
    return -1;
}

bool Component::hasOperation(std::string_view name) const { return operationIndex(name) >= 0; }

bool Component::call(std::string_view name) {
    int i = operationIndex(name);
    if (i < 0) {
        engine().log("no operation " + std::string(name) + " on " + object_->name());
        return false;
    }
    operations_[size_t(i)].second();
    return true;
}

void Component::invoke(std::string_view name, double seconds, double repeatSeconds) {
    int i = operationIndex(name);
    if (i < 0) {
        engine().log("no operation " + std::string(name) + " on " + object_->name() + " to invoke");
        return;
    }
    // The name must be registered by now; it is looked up here, not when the call comes due.
    engine().addInvoke(*this, i, seconds, repeatSeconds);
}

void Component::cancelInvoke(std::string_view name) {
    int i = operationIndex(name);
    if (i >= 0) engine().cancelInvokes(*this, i);
}

// The index -1 stands for every operation of this component.
void Component::cancelInvoke() { engine().cancelInvokes(*this, -1); }

bool Component::isInvoking(std::string_view name) const {
    int i = operationIndex(name);
    return i >= 0 && engine().hasInvoke(*this, i);
}

uint64_t Component::startRoutine(Routine routine) { return engine().addRoutine(*this, std::move(routine)); }
void Component::stopRoutine(uint64_t id) {
    // Id 0 means all routines to the engine, as stopAllRoutines() uses it, so the 0 from a start
    // that ran nothing must not get through.
    if (id) engine().stopRoutine(*this, id);
}
void Component::stopAllRoutines() { engine().stopRoutine(*this, 0); }

void StateWriter::field(std::string_view name, float value) {
    // Asking first spares the formatting of a value that the filter would drop.
    if (wants(name)) field(name, formatFloat(value));
}
void StateWriter::field(std::string_view name, double value) {
    if (wants(name)) field(name, formatDouble(value));
}
