#include "uiconfig.h"
