#pragma once
#include "highway/Test_LaneElements.h"

/// A segment's lane content that counts what the road asks of it: refills with the open lane
/// of the last one, and clears (a refill's own clear included). For fixtures that build their
/// own segments; find it with getComponent<WatchedLaneElements>().
struct WatchedLaneElements : Test_LaneElements {
    int translateCalls = 0;
    int destroyLastCalls = 0;
    int lastOpenlane = -1;

    void OnTranslatePosition(int Openlane) override {
        ++translateCalls;
        lastOpenlane = Openlane;
        Test_LaneElements::OnTranslatePosition(Openlane);
    }
    void DestroyLast() override {
        ++destroyLastCalls;
        Test_LaneElements::DestroyLast();
    }
};
