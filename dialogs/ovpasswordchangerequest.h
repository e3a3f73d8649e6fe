#pragma once

#include <QString>

class OvPasswordEngine;

// A change-password dialog's one request: no second goes out while it awaits its answer, and only that
// answer counts, since the sign-in's and the other dialogs' changes answer on the same signal. Both
// generations of the dialogs keep one.
class OvPasswordChangeRequest
{
public:
    bool pending() const { return awaiting; }
    // Asks to change the signed-in account's password.
    void send(OvPasswordEngine &engine, const QString &current, const QString &fresh);
    // Whether an answer is this request's; taking it ends the request.
    bool takeAnswer();

private:
    bool awaiting = false;
};
