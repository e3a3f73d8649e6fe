#pragma once

#include "upgradetypes.h"

#include <baseframelessdialog.h>

class DialogContext;
class ImageButton;
class QLabel;
class QProgressBar;
class QPushButton;

// The small status dialog of an update (up to date, new version, downloading, downloaded, download failed).
// One setter puts it into a type, and its buttons report back with that type; while a forced upgrade is
// pending it offers no way to put the update off. GUI thread only.
class UpgradeDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit UpgradeDialog(DialogContext *controller, QWidget *parent = nullptr);

    // An empty version shows the client's own.
    void setUpgradeType(UpgradeDialogType type, const QString &version);
    void setTitleText(const QString &text);
    UpgradeDialogType upgradeType() const { return m_type; }

    // While shown, the progress bar follows the download.
    void updateProgress(int percent);
    void laterAction();

    QLabel *titleLabel() const { return m_title; }
    QLabel *versionLabel() const { return m_version; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *okButton() const { return m_ok; }
    ImageButton *closeButton() const { return m_close; }
    QProgressBar *progressBar() const { return m_progress; }
    QWidget *buttonRow() const { return m_buttons; }

signals:
    void sgUpgradeClick(UpgradeDialogType type);
    void sgCloseUpgrade(UpgradeDialogType type);

public slots:
    void onUpgradeClickAction();
    void closeUpgrade();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    DialogContext *m_controller;
    UpgradeDialogType m_type = UpgradeDialogTypeNewVersion;
    QLabel *m_title;
    QLabel *m_version;
    QProgressBar *m_progress;
    QWidget *m_buttons;
    QPushButton *m_cancel;
    QPushButton *m_ok;
    ImageButton *m_close;
    QMetaObject::Connection m_okAction;
};
