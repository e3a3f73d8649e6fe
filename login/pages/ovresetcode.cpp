/*
 * Judges a reset code by length alone; "12345" fails, "1234" passes.
 */
#include "ovresetcode.h"

bool isResetCode(const QString &code)
{
    return code.size() == 4 || code.size() == 6;
}
