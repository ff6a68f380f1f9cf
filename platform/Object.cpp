#include "platform/Object.h"

#include "platform/Component.h"
#include "platform/Engine.h"

Object::Object(Engine& engine, Scene* scene, std::string name)
    : engine_(engine), scene_(scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

void Object::setTag(std::string tag) {
    tag_ = std::move(tag);
    ++engine_.objectsVersion_;  // what was found by tag may have changed
}

void Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->object_ = this;
    components_.push_back(std::move(component));
    engine_.componentAdded(*c);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void Object::refreshActiveInHierarchy() {
    Object* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Held over the whole walk: a hook that destroys this object or a child must not free it
    // while the walk still reads its children.
    Engine::HookLock lock(engine_);
    applyActivity(now);
}

void Object::applyActivity(bool nowActive) {
    activeInHierarchy_ = nowActive;
    engine_.activityChanged(*this, nowActive);
    for (Transform* c : transform_.children()) {
        Object& child = c->object();
        bool childNow = child.activeSelf_ && nowActive;
        if (childNow != child.activeInHierarchy_) child.applyActivity(childNow);
    }
}
