#pragma once

class QWidget;

// A pre-login window that is shown becomes the window a second start of the client brings forward, when
// the application is the single-instance one (tests run a plain application). GUI thread only.
void becomeActivationWindow(QWidget *window);
