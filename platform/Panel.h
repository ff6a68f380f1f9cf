#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// The layout of an interface rectangle, as data: where it is anchored in its parent and how far
/// it sits from that anchor. Whether it shows is its object's active flag (Object::setActive).
class Panel : public Component {
public:
    /// Anchors as fractions of the parent rectangle: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    /// The point of the rectangle itself that sits at the anchor, same fractions.
    Vec2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor, in pixels.
    Vec2 anchoredPosition;
};
