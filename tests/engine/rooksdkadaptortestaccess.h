#pragma once

#include "rooksdkadaptor.h"

#include <functional>
#include <memory>

// Tests make adaptors of their own instead of sharing the process-wide one.
struct RookSdkAdaptorTestAccess
{
    static std::unique_ptr<RookSdkAdaptor> create()
    {
        return std::unique_ptr<RookSdkAdaptor>(new RookSdkAdaptor);
    }

    // Stands in for the crash manager's dump search and removal.
    static void replaceCrashDumpActions(RookSdkAdaptor &adaptor, std::function<void()> check,
                                        std::function<void()> remove)
    {
        adaptor.m_checkCrashDumps = std::move(check);
        adaptor.m_removeCrashDumps = std::move(remove);
    }

    // Stands in for the server's capability report.
    static void replaceCapabilities(RookSdkAdaptor &adaptor, std::function<bool(int)> hasCapability)
    {
        adaptor.m_hasCapability = std::move(hasCapability);
    }
};
