/*
 * Passes each text unchanged to logMessage, under the tag "UI" with the number 2.
 */
#include "ovframelesslogprinter.h"

void OvFramelessLogPrinter::logPrint(const QString &text)
{
    logMessage("UI", 2, text);
}
