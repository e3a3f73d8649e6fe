#include "dialogcontext.h"

DialogContext *DialogContext::instance()
{
    static DialogContext context;
    return &context;
}

// The upgrade check, its dialogs and the package download join here.
void DialogContext::init() {}

void DialogContext::close() {}
