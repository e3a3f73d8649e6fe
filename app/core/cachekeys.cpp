#include "cachekeys.h"
