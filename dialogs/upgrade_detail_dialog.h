#pragma once

#include "upgradetypes.h"

#include <baseframelessdialog.h>

class DialogContext;
class ImageButton;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

// The release-notes prompt of an update: the offered version with its notes, a secondary button that puts
// the update off or ignores this version, and a primary one that downloads or installs it; in the forced
// type it cannot be put off and closing it ends the client. One setter puts it into a type, its buttons
// report back with that type. GUI thread only.
class upgrade_detail_dialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit upgrade_detail_dialog(DialogContext *controller, QWidget *parent = nullptr);

    void setUpgradeType(UpgradeDialogType type, const QString &version, const QString &note);
    UpgradeDialogType upgradeType() const { return m_type; }
    // The version of the last setUpgradeType: the one an ignore stores.
    QString versionText() const { return m_versionText; }

    // The notes as the prompt shows them: one escaped line per entry.
    static QString notesHtml(const QString &note);

    QLabel *titleLabel() const { return m_title; }
    QLabel *versionLabel() const { return m_version; }
    QTextEdit *notes() const { return m_notes; }
    QPushButton *laterButton() const { return m_later; }
    QPushButton *okButton() const { return m_ok; }
    ImageButton *closeButton() const { return m_close; }
    QProgressBar *progressBar() const { return m_progress; }
    QWidget *progressRow() const { return m_progressRow; }
    QWidget *buttonRow() const { return m_buttons; }

signals:
    void sgOKClickAction(UpgradeDialogType type);
    void sgLaterClickAction(UpgradeDialogType type);
    void sgCloseClickAction(UpgradeDialogType type);

public slots:
    void onDownloadPercent(int value);
    void btOKClickAction();
    void btLaterClickAction();
    void btCloseAction();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    DialogContext *m_controller;
    UpgradeDialogType m_type = UpgradeDialogTypeNewVersion;
    QString m_versionText;
    QLabel *m_title;
    QLabel *m_version;
    QWidget *m_separator;
    QTextEdit *m_notes;
    QWidget *m_progressRow;
    QProgressBar *m_progress;
    QWidget *m_buttons;
    QPushButton *m_later;
    QPushButton *m_ok;
    ImageButton *m_close;
};
