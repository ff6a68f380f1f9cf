/*
 * Switches controls off by clearing their interactable flag and keeps a handle to each one in a
 * list per control type, so that release can set exactly those again.
 */
#include "garage/ControlBlock.h"

#include "platform/Button.h"
#include "platform/ColorPicker.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/PointerEvents.h"
#include "platform/Slider.h"

namespace {

bool inTree(const Object& object, const Object* root) {
    // The walk starts at the object itself, so the root counts as part of its own tree.
    for (const Object* o = &object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

template <class C>
void takeAll(Object& object, std::vector<Handle<C>>& taken) {
    // A control that is already off is not recorded; otherwise the release would switch on
    // something that another owner had switched off.
    for (C* c : object.getComponents<C>())
        if (c->interactable) {
            c->interactable = false;
            taken.emplace_back(c);
        }
}

template <class C>
void giveBack(std::vector<Handle<C>>& taken) {
    for (auto& h : taken)
        if (C* c = h.get()) c->interactable = true;
    // Emptied so that a second release changes nothing.
    taken.clear();
}

void collectTree(Object& root, std::vector<Object*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) collectTree(child->object(), out);
}

}  // namespace

void ControlBlock::take(Object& object) {
    takeAll(object, buttons_);
    takeAll(object, sliders_);
    takeAll(object, pickers_);
    takeAll(object, fields_);
    takeAll(object, regions_);
}

void ControlBlock::blockAllBut(Engine& engine, const Object* except) {
    // An earlier block must end first, or the controls it took inside `except` would stay off.
    release();
    active_ = true;
    for (auto& o : engine.objects())
        if (o->alive() && !(except && inTree(*o, except))) take(*o);
}

void ControlBlock::blockTree(Object& root) {
    release();
    active_ = true;
    std::vector<Object*> tree;
    collectTree(root, tree);
    for (Object* o : tree) take(*o);
}

void ControlBlock::release() {
    giveBack(buttons_);
    giveBack(sliders_);
    giveBack(pickers_);
    giveBack(fields_);
    giveBack(regions_);
    active_ = false;
}
