#include "openworld/fruitstandVFXcontroller.h"

#include "platform/Physics.h"

void fruitstandVFXcontroller::onCollisionEnter(const Collision& collision) {
    if (!collision.object().compareTag("Player")) return;
    // A fruit destroyed earlier in this frame is still there until the frame ends: it counts as
    // gone, or two hits in one frame would burst the stand twice.
    if (!Fruit || Fruit->destroyPending()) return;
    if (FruitVFX) engine().instantiate(FruitVFX, transform().position() + Vec3{0, 0.3f, 0}, Quat::identity());
    engine().destroy(*Fruit);
}
