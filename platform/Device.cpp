/*
 * Turns device requests into engine records; a flag lets only the first quit request write one.
 */
#include "platform/Device.h"

Device::Device(Engine& engine) : engine_(engine) {}

void Device::vibrate() { engine_.record("vibrate", {}); }

void Device::openUrl(std::string_view address) { engine_.record("open", {std::string(address)}); }

void Device::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    engine_.record("quit", {});
}
