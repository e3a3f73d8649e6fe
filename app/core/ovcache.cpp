#include "ovcache.h"
