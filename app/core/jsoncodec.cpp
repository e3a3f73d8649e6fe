#include "jsoncodec.h"
