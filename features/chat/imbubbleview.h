#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;

// The chat's preview bubble: a white 240 x 86 box with an arrow pointing down at the chat button, the
// sender, whether the message went to everyone or to the local user, and a one-line preview. Texts are
// shown as plain text. A mouse release anywhere on it is a click. GUI thread.
class IMBubbleView : public QWidget
{
    Q_OBJECT
public:
    explicit IMBubbleView(QWidget *parent);

    void setSenderName(const QString &name);
    void setDescription(const QString &description);
    void setContent(const QString &content);

    static const QStringList &emoticonCodes();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setupUi();

    QLabel *lb_name = nullptr;
    QLabel *lb_desc = nullptr;
    QLabel *lb_content = nullptr;
    int arrowWidth = 0;
    int arrowHeight = 0;
    int arrowX = 0;
    int cornerRadius = 0;
};
