#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.h"
#include "platform/Transform.h"

class Component;
class Engine;
class Scene;

/// True while the component has not been destroyed (defined with Component).
bool componentAlive(const Component& c);

/// A scene object: name, tag, layer, active flag and transform; owns its components.
/// Created and destroyed only through the Engine.
class Object : public Lifetime {
public:
    ~Object() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        transform_.queueForPhysics();  // its colliders take the new layer at the next step
    }

    /// Own flag; the object acts only when it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Shows or hides the object; components whose activity changes get onEnable/onDisable at once.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }
    /// Path of names from the root ("Road3/PickUpPoint").
    std::string path() const;
    Engine& engine() const { return engine_; }
    /// The scene that owns the object (the kept-across-loads scene for kept objects).
    Scene& scene() const { return *scene_; }
    /// True once destroy() was called on it or an ancestor (it goes at the end of the frame).
    bool destroyPending() const { return destroyPending_ || (parent() && parent()->destroyPending()); }

    /// Adds a component built from `args`; the engine calls its onCreate/onEnable right away,
    /// or when the template or scene being built is complete.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    /// The first component of type T on this object, or nullptr.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && componentAlive(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && componentAlive(*c)) out.push_back(t);
        return out;
    }
    /// This object's or a descendant's first component of type T, depth first; inactive ones
    /// are skipped unless `includeInactive`.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().template getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    Object(Engine& engine, Scene* scene, std::string name);  // Engine::createObject
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void applyActivity(bool nowActive);

    Engine& engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    uint64_t serial_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};
