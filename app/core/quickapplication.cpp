#include "quickapplication.h"
