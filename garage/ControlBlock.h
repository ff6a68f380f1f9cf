#pragma once
#include <vector>

#include "platform/Handle.h"

class Button;
class ColorPicker;
class Engine;
class InputField;
class Object;
class PointerEvents;
class Slider;

/// Makes a set of interface controls take no press for a while, and gives back exactly what it
/// took: a control that was already refusing presses (another block, the scene) is left as it is.
/// Used for the modal purchase dialogue and for the unlock overlays over locked features.
class ControlBlock {
public:
    ControlBlock() = default;
    ControlBlock(const ControlBlock&) = delete;
    ControlBlock& operator=(const ControlBlock&) = delete;
    ~ControlBlock() { release(); }

    /// Blocks every control (button, slider, colour picker, input field, pressable region) of the
    /// engine's objects, active or not, except those in the tree of `except`. Releases an earlier
    /// block first.
    void blockAllBut(Engine& engine, const Object* except);
    /// Blocks the controls in the tree of `root`. Releases an earlier block first.
    void blockTree(Object& root);
    /// Makes the controls this block took interactable again; those gone since are skipped.
    void release();
    bool active() const { return active_; }

private:
    void take(Object& object);

    bool active_ = false;
    std::vector<Handle<Button>> buttons_;
    std::vector<Handle<Slider>> sliders_;
    std::vector<Handle<ColorPicker>> pickers_;
    std::vector<Handle<InputField>> fields_;
    std::vector<Handle<PointerEvents>> regions_;
};
