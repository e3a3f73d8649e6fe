#pragma once

#include <functional>

class QDialog;

// Every modal run of the in-meeting prompts and hints goes through here, so a test can answer a prompt at
// once instead of blocking in a nested event loop. The default runner is QDialog::exec. The caller may be
// destroyed during the run (the meeting can end meanwhile): it guards itself before touching anything
// afterwards. GUI thread only.
class ModalRun
{
public:
    // Receives the dialog to run and returns its result.
    using Runner = std::function<int(QDialog *)>;

    // Runs the dialog modally with the current runner and returns its result; -1 for no dialog.
    static int exec(QDialog *dialog);
    // Installs another runner; an empty one returns to QDialog::exec.
    static void setRunner(Runner runner);
};

// Installs a runner while it lives and puts the previous one back afterwards.
class ScopedModalRunner
{
public:
    explicit ScopedModalRunner(ModalRun::Runner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner &) = delete;
    ScopedModalRunner &operator=(const ScopedModalRunner &) = delete;

private:
    ModalRun::Runner previous;
};
