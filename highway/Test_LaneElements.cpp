#include "highway/Test_LaneElements.h"

void Test_LaneElements::OnTranslatePosition(int Openlane) {
    ++translateCalls;
    lastOpenlane = Openlane;
}

void Test_LaneElements::DestroyLast() { ++destroyLastCalls; }
