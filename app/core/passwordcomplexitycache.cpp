#include "passwordcomplexitycache.h"
