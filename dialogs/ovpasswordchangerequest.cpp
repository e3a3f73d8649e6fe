/*
 * Sends the change through the engine and tells its answer from others by one flag.
 */
#include "ovpasswordchangerequest.h"

#include "ovuseraccountengine.h"

void OvPasswordChangeRequest::send(OvPasswordEngine &engine, const QString &current, const QString &fresh)
{
    // Set before the call, so an answer arriving during it still counts.
    awaiting = true;
    engine.changePassword(engine.signInAccount(), current, fresh);
}

bool OvPasswordChangeRequest::takeAnswer()
{
    const bool mine = awaiting;
    awaiting = false;
    return mine;
}
