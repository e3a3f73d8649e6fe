#pragma once

class OvFramelessDialog;
class QLayout;
class QWidget;

// Gives a dialog's card a drop shadow in the dialog's margin where a compositor shows translucency. Without
// one a translucent margin shows black, so the card then fills the dialog instead.
void applyCardShadow(OvFramelessDialog *dialog, QLayout *outer, QWidget *card);
