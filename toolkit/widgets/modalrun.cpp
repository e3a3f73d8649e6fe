/*
 * Sends each exec call to the stored runner, or to QDialog::exec when it is empty.
 */
#include "modalrun.h"

#include <guithread.h>

#include <QDialog>

namespace {

ModalRun::Runner &currentModalRunner()
{
    static ModalRun::Runner runner;
    return runner;
}

} // namespace

int ModalRun::exec(QDialog *dialog)
{
    mustBeOnGuiThread("ModalRun::exec");
    if (!dialog)
        return -1;
    const Runner &runner = currentModalRunner();
    if (runner)
        return runner(dialog);
    return dialog->exec();
}

void ModalRun::setRunner(Runner runner)
{
    currentModalRunner() = std::move(runner);
}

ScopedModalRunner::ScopedModalRunner(ModalRun::Runner runner)
    : previous(currentModalRunner())
{
    ModalRun::setRunner(std::move(runner));
}

// Scoped runners must end in reverse order of creation, or a runner already replaced comes back.
ScopedModalRunner::~ScopedModalRunner()
{
    ModalRun::setRunner(std::move(previous));
}
