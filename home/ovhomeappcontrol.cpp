/*
 * Gives the home window one replaceable way to quit or exit, with QCoreApplication behind the
 * default.
 */
#include "ovhomeappcontrol.h"

#include <QCoreApplication>

namespace {
class ApplicationControl : public OvHomeAppControl
{
public:
    void quit() override { QCoreApplication::quit(); }
    void exit(int code) override { QCoreApplication::exit(code); }
};

// Returned by reference, so install() writes the same slot that instance() reads; null there
// selects the default control.
OvHomeAppControl *&installedHomeControl()
{
    static OvHomeAppControl *control = nullptr;
    return control;
}
} // namespace

OvHomeAppControl *OvHomeAppControl::instance()
{
    static ApplicationControl applicationControl;
    OvHomeAppControl *control = installedHomeControl();
    return control ? control : &applicationControl;
}

void OvHomeAppControl::install(OvHomeAppControl *control)
{
    installedHomeControl() = control;
}
