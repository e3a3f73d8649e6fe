#pragma once

#include <QDialog>

class QHBoxLayout;
class QLabel;

// The standard message dialog: a title, a message and a row of buttons. Each answer is the sign of the
// clicked button, its position in the order the buttons were added, counted from 0.
class OvDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvDialog(int contentPage = 0, int bottomPage = 0, QWidget *parent = nullptr,
                      bool showLine = false, bool titleBarDragArea = true);

    void setTitle(const QString &text);
    void setMessage(const QString &text, bool openExternalLinks = false);
    // styleKind 0: secondary, 1: primary, 2: warning.
    void addButton(const QString &text, int styleKind, quint8 countdown = 0, int fixedWidth = 0);
    void showCenter(QWidget *target = nullptr);

signals:
    void clickedButton(int sign);

private:
    QLabel *m_title;
    QLabel *m_message;
    QHBoxLayout *m_buttons;
    int m_buttonCount = 0;
};
