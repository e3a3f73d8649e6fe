#include "kvstore.h"
