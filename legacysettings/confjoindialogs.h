#pragma once

#include <baseframelessdialog.h>

class BaseLabel;
class ImageButton;
class QLabel;
class QPushButton;

// The older start page's invitation dialogs. They never talk to the engine: the page hands them the
// meeting's strings, creates each once and shows it again on every request. GUI thread only.

// Shows the room's join link and copies it to the clipboard.
class ConfJoinLinkDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ConfJoinLinkDialog(QWidget *parent = nullptr);
    ~ConfJoinLinkDialog() override;

    void setLinkText(const QString &link);

signals:
    void sigCloseDialog();

public slots:
    void onCopyClicked();

protected:
    void changeEvent(QEvent *event) override;
    // The white panel is the drag area; the rest of the dialog does not move it.
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    struct Form;
    Form *ui;
};

// Shows a ready-made invitation in up to three sections (client link, hardware endpoint, telephone), as the
// cloud switch "joinMeetingSetting" names them, and copies the whole invitation as plain text.
class ConfJoinTextDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ConfJoinTextDialog(QWidget *parent = nullptr);
    ~ConfJoinTextDialog() override;

    void fillInvitationText(const QString &name, const QString &link, const QString &roomNumber,
                            const QString &password, const QString &dialNumber, const QString &voiceEntry,
                            const QString &otherNumber);
    // What the copy button puts on the clipboard, from the labels in the current language.
    QString invitationText() const;

signals:
    void sigCopyText();

public slots:
    void onCopyClicked();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString header() const;
    void elideLabels();

    struct Form;
    Form *ui;
    QString m_name;
    QString m_link;
};
