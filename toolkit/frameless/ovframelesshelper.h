#pragma once

#include <QString>

class ILogPrinter;

// The frameless window layer's process-wide services.
class OvFramelessHelper
{
public:
    // Takes the printer; the one installed before is deleted.
    static void setLoginPrinter(ILogPrinter *printer);
    // Writes one line of the frameless layer, prefixed "[OvFrameless] ".
    static void log(const QString &text);
    // The whole text of a style sheet file (resource or file path); empty when it cannot be read.
    static QString readStyleSheet(const QString &path);
};
