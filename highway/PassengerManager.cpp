/*
 * Poses the passenger figure from a marker object chosen by its parent's world x.
 */
#include "highway/PassengerManager.h"

void PassengerManager::onEnable() {
    Object* point = object().parent();
    if (!point) return;
    float x = point->transform().position().x;
    // Strict comparisons: exactly -1 or 1 picks no marker.
    const Handle<Object>* pose = x < -1 ? &LeftStartPos : x > 1 ? &RightStartPos : nullptr;
    if (!pose ||
        !require(*pose, x < -1 ? "PassengerManager: LeftStartPos" : "PassengerManager: RightStartPos"))
        return;
    const Transform& from = (*pose)->transform();
    transform().setLocalPosition(from.localPosition());
    transform().setLocalRotation(from.localRotation());
}

// PickUpSystem takes an inactive figure as already boarded when the car re-enters the point.
void PassengerManager::PlayCharacterJump() { object().setActive(false); }
