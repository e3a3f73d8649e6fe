#pragma once

#include "idialogcallback.h"

#include <QObject>
#include <QVariantMap>

class OvDialog;
class QWidget;

// Owns at most one in-meeting prompt of each kind, builds it on first request, shows it again while it
// lives and reports the user's choice to its callback. GUI thread only.
class DialogFactory : public QObject
{
    Q_OBJECT
public:
    explicit DialogFactory(IDialogCallback *callback);
    ~DialogFactory() override;

    void showDialog(DialogStyle style, QWidget *parent);
    void showDialogWithParams(DialogStyle style, QWidget *parent, const QVariantMap &params);
    // Kinds 0 and 2 only.
    void closeDialog(DialogStyle style);
    // Kind 3 only.
    void hideDialog(DialogStyle style);
    // Kind 0 only.
    bool isDialogOpen(DialogStyle style) const;
    OvDialog *dialog(DialogStyle style) const;

private:
    void dispose(int kind);

    IDialogCallback *m_callback;
    OvDialog *m_dialogs[8] = {};
};
