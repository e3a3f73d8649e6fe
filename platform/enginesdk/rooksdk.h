#pragma once

// Everything the meeting engine's interface declares: types, records, requests and callbacks.

#include "irooksdk.h"
#include "irooksdkcallbacks.h"
#include "rooksdkmediarecords.h"
#include "rooksdkrecords.h"
#include "rooksdktypes.h"
