#pragma once

#include "rooksdkadaptor.h"

#include <memory>

// Tests make adaptors of their own instead of sharing the process-wide one.
struct RookSdkAdaptorTestAccess
{
    static std::unique_ptr<RookSdkAdaptor> create()
    {
        return std::unique_ptr<RookSdkAdaptor>(new RookSdkAdaptor);
    }
};
