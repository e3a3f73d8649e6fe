#pragma once

#include <baseframelessdialog.h>

#include <QPointer>

#include <functional>

class ImageButton;
class QLabel;
class QTextBrowser;

// A fixed 500 x 560 frameless window showing a read-only text file as plain text; used for the toolkit's
// licence. Closing only hides it: its owner decides when to delete it. The vertical scroll bar shows only
// while the pointer is over the window. GUI thread only.
class OvTextBrowser : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit OvTextBrowser(QWidget *parent = nullptr);
    ~OvTextBrowser() override;

    // Shows the toolkit's licence in the owner's one viewer, made on first use (a child of parent when
    // given), centred over centreOver when given, else where the dialog centres itself.
    static void showLicence(QPointer<OvTextBrowser> &viewer, QWidget *centreOver, QWidget *parent = nullptr);
    // A left press on the About views' licence line shows the licence through show; the press goes no
    // further.
    static void showLicenceOnPress(QWidget *line, std::function<void()> show);

    // False, leaving the text as it was, when the file cannot be opened.
    bool loadTextFile(const QString &path);
    QString text() const;

public slots:
    void on_bt_close_clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Form;
    Form *form;
};
