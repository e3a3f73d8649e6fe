#pragma once

#include <logging.h>

// Carries the frameless layer's lines into the client's log.
class OvFramelessLogPrinter : public ILogPrinter
{
public:
    void logPrint(const QString &text) override;
};
