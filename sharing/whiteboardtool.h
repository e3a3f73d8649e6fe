#pragma once

#include "painttoolbar.h"

#include <baseframelesswidget.h>

#include <QPointer>

class QLabel;
class QTimer;
class QToolButton;

// The whiteboard's floating toolbar: pencil, highlighter, eraser, clear, colour and save. It reports
// whiteboard tool numbers (2 pencil, 15 highlighter, 25 eraser, 0 clear after confirmation) and colour
// numbers (1 black, 2 blue, 3 red, 4 yellow); it never draws a stroke.
class whiteboard_tool : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit whiteboard_tool(QWidget *parent = nullptr);
    ~whiteboard_tool() override;

    void selectPencil();
    void selectHighlighter();
    void selectEraser();
    void showClearNotice();
    void hideColorPanel();

    paint_toolbar_color *colorPanel() const { return m_colorPanel; }
    paint_toolbar_notice *clearNotice() const { return m_clearNotice; }
    QToolButton *button(const char *name) const;

signals:
    void sendActionNum(int num);
    void sendColorNum(int num);
    void sigSavePicture();

public slots:
    void onTimerEvent();
    void onRecvColorNum(int num);
    void onRecvClear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Tool { Pencil, Highlighter, Eraser };
    void applyToolStyle(Tool tool);
    void showColorPanel();

    QToolButton *m_pencil = nullptr;
    QToolButton *m_markpen = nullptr;
    QToolButton *m_eraser = nullptr;
    QToolButton *m_clear = nullptr;
    QToolButton *m_color = nullptr;
    QToolButton *m_save = nullptr;
    QPointer<paint_toolbar_color> m_colorPanel;
    QPointer<paint_toolbar_notice> m_clearNotice;
    QTimer *m_hideTimer = nullptr;
    bool m_pencilSelected = true;
    bool m_highlighterSelected = false;
    bool m_eraserSelected = false;
    int m_colorPanelCountdown = 0;
};
