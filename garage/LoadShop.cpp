/*
 * Loads the garage scene when a collider tagged as the player enters.
 */
#include "garage/LoadShop.h"

#include "platform/Collider.h"
#include "platform/Engine.h"

void LoadShop::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Player")) engine().loadScene("Shop_Scene");
}
