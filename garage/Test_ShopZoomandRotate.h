#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"

/// Moves the object it sits on (the garage camera) along the straight line from where it stood at
/// its first frame to `targetObject`, under a two-finger pinch: spreading moves it towards the
/// target while it is farther than `minDistance`, pinching back towards its start while it is
/// nearer than `maxDistance`, at `zoomSpeed` of the line per second of scaled time, only in frames
/// in which a finger moves. Only whether the fingers are farther apart or closer than when the
/// gesture began counts, not by how much. Every frame with a moving finger logs the ratio of the
/// two distances and "Distance: " with the camera's distance to the target. A finger that ends
/// (or is cancelled) ends the gesture: the camera stays, and the next gesture starts from the
/// line's start again.
class Test_ShopZoomandRotate : public Component {
public:
    /// Change of LepAmt per second of pinching: that part of the line's length per second.
    float zoomSpeed = 0.5f;
    /// World distances to the target: it moves closer only while farther than minDistance, away
    /// only while nearer than maxDistance.
    float minDistance = 1;
    float maxDistance = 10;
    /// The end of the camera's line (scene data).
    Handle<Object> targetObject;
    /// The camera's world position at its first frame: the other end of the line.
    Vec3 initialPosition;
    /// Screen distance between the fingers when the gesture began, pixels; 0 after a finger ended.
    float initialDistance = 0;
    /// The zoom parameter: unbounded, but only its value clamped to 0..1 places the camera.
    float LepAmt = 0;

    /// `shop.camera_distance` (world distance to the target, "none" without one) and `shop.lerp`
    /// (LepAmt).
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;  // takes initialPosition; checks the target
    /// With exactly two touches: a began finger sets the start distance; a moved one zooms; an
    /// ended one ends the gesture. A start distance of 0 (no began since the last end, or two
    /// fingers that began on one pixel) takes the current distance as the start, so that frame
    /// has ratio 1 and does not move.
    void onUpdate() override;
};
