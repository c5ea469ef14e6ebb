#include "support/DeviceTest.h"
