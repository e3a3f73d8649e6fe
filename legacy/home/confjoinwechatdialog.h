#pragma once

#include <baseframelessdialog.h>

class QPixmap;

// The older start page's WeChat invitation: the meeting's join link as a QR code to scan. The page creates
// it once, hands it the link and shows it again on every request. GUI thread only.
class ConfJoinWechatDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ConfJoinWechatDialog(QWidget *parent = nullptr);
    ~ConfJoinWechatDialog() override;

    // Shows the text's code, scaled to the picture label; an empty or too long text shows none.
    void setQrText(const QString &text);
    // The text's QR symbol (version from 2, level Q, 8-bit), s pixels a module, black on white, without a
    // quiet zone; out stays untouched when there is nothing to draw.
    static void makeQrPixmap(const QString &text, QPixmap &out, int moduleSize);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;
    Form *ui;
    QString m_qrText;
};
