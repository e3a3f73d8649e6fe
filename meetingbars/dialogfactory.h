#pragma once

#include "idialogcallback.h"

#include <QObject>
#include <QVariantMap>

class OvDialog;
class QWidget;
class RookSdkAdaptor;

// Owns at most one in-meeting prompt of each kind, builds it on first request, shows it again while it
// lives and reports the user's choice to its callback. Every prompt runs modally through ModalRun, so a
// request returns once the prompt was answered (the camera-permission prompt runs on the next turn of the
// event loop instead). The conflicting-meeting prompt ends the other meeting itself, through the adaptor
// (the process's one when none is given). GUI thread only.
class DialogFactory : public QObject
{
    Q_OBJECT
public:
    explicit DialogFactory(IDialogCallback *callback, RookSdkAdaptor *adaptor = nullptr);
    ~DialogFactory() override;

    void showDialog(DialogStyle style, QWidget *parent);
    void showDialogWithParams(DialogStyle style, QWidget *parent, const QVariantMap &params);
    // Kinds 0 and 2 only.
    void closeDialog(DialogStyle style);
    // Kind 3 only.
    void hideDialog(DialogStyle style);
    // Whether the kind's prompt object exists, shown or hidden.
    bool isDialogOpen(DialogStyle style) const;
    OvDialog *dialog(DialogStyle style) const;

private:
    OvDialog *buildPrompt(int kind, const QVariantMap &params);
    void onPromptClicked(int kind, bool hostForm, const QByteArray &meetingId, int sign);
    void onPromptClosed(int kind);
    void runPrompt(int kind, QWidget *parent);
    void dispose(int kind);

    IDialogCallback *m_callback;
    RookSdkAdaptor *m_adaptor;
    OvDialog *m_dialogs[8] = {};
};
