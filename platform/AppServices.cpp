#include "platform/AppServices.h"

AppServices::AppServices(Engine&) {}
