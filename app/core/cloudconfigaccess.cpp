#include "cloudconfigaccess.h"
