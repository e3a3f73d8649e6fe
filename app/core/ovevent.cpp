#include "ovevent.h"
