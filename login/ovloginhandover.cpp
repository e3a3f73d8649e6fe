/*
 * Holds the process-wide hand-over pointer; install replaces it without deleting the old one.
 */
#include "ovloginhandover.h"

namespace {
OvLoginHandOver *g_handOver = nullptr;
}

void OvLoginHandOver::install(OvLoginHandOver *handOver)
{
    g_handOver = handOver;
}

OvLoginHandOver *OvLoginHandOver::installed()
{
    return g_handOver;
}
