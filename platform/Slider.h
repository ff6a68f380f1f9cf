#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/PointerTarget.h"

/// A slider: a value held within [minValue, maxValue]. Every change of the value, by the player
/// or by code, runs onValueChanged with the new value; the player's release runs onRelease.
class Slider : public Component, public PointerTarget {
public:
    /// False: the player cannot move or press it (code still can).
    bool interactable = true;
    /// Runs with the new value whenever the value changes (not when set to what it already is).
    Event<float> onValueChanged;
    /// Runs when the player's finger lifts from the slider (not when it was hidden meanwhile).
    Event<> onRelease;

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Sets the value clamped to the range; runs onValueChanged when it changed. A non-finite
    /// value leaves it as it was.
    void setValue(float value);
    /// As setValue, without running onValueChanged (restoring a stored value quietly).
    void setValueWithoutNotify(float value);
    /// Sets the range (a maximum below the minimum becomes the minimum) and clamps the value into
    /// it, which runs onValueChanged when that moves it. Non-finite bounds leave it as it was.
    void setRange(float minValue, float maxValue);
    void setMinValue(float minValue) { setRange(minValue, max_ < minValue ? minValue : max_); }
    void setMaxValue(float maxValue) { setRange(min_ > maxValue ? maxValue : min_, maxValue); }
    /// value mapped to [0, 1] over the range (0 for an empty range).
    float normalizedValue() const;

    bool pointerInteractable() const override { return interactable; }

protected:
    void onPointerUp() override { onRelease.invoke(); }

private:
    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
};
