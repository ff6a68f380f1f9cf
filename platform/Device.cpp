#include "platform/Device.h"

Device::Device(Engine&) {}
