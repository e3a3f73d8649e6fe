#pragma once

#include <baseframelessdialog.h>
#include <basewidget.h>

class QLabel;
class QPushButton;

// The drawing toolbars' dark body: rounded where a compositing manager shows the corners, square otherwise.
void paintDrawingToolbar(QWidget *toolbar, bool composited);

// The pop-up row of four colour buttons of the drawing toolbars. It never hides itself; its owner does.
class paint_toolbar_color : public BaseWidget
{
    Q_OBJECT
public:
    explicit paint_toolbar_color(QWidget *parent = nullptr);

signals:
    // 1 black, 2 blue, 3 red, 4 yellow.
    void sendColorNum(int num);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The confirmation before closing the whiteboard (kind 1), clearing it (2) or clearing annotation (3).
class paint_toolbar_notice : public BaseFramelessDialog
{
    Q_OBJECT
public:
    enum Kind { CloseWhiteboard = 1, ClearWhiteboard = 2, ClearAnnotation = 3 };

    explicit paint_toolbar_notice(int kind, QWidget *parent = nullptr);

    int kind() const { return m_kind; }
    // Without the right to close the whiteboard the notice only says so.
    void setCloseAllowed(bool allowed);
    bool closeAllowed() const { return m_closeAllowed; }
    QLabel *messageLabel() const { return m_message; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }

signals:
    void clearDraw();
    void closeWhiteboard();
    void clearAnnotation(bool flag);
    void sigClosed();

public slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    int m_kind;
    bool m_closeAllowed = true;
    QLabel *m_caption = nullptr;
    QLabel *m_message = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};
