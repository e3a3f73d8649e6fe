#include "oveventbus.h"
