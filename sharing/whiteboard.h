#pragma once

#include "painttoolbar.h"

#include <baseframelesswidget.h>
#include <ovuiline.h>

#include <QImage>
#include <QMap>
#include <QPen>
#include <QPointer>
#include <QTimer>

class ImageButton;
class QLabel;
class WhiteboardPresenter;
class whiteboard_tool;

// The whiteboard window on which everybody in the meeting draws. Strokes drawn here go to the engine's
// whiteboard channel through its presenter, which it owns, and strokes from there are painted into the same
// retained surface, which only a
// resize, a screen change or a clean draws again. Its floating toolbar picks the tool and colour; the
// board saves its surface as a PNG picture. No close request closes the window: the meeting window
// discards it when the share ends. GUI thread only.
class whiteboard : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // Tool numbers, also the width of local strokes.
    enum Tool { Clean = 0, Pencil = 2, Highlighter = 15, Eraser = 25 };

    explicit whiteboard(QWidget *parent = nullptr, WhiteboardPresenter *presenter = nullptr);
    ~whiteboard() override;

    bool setSavePicturePath(const QString &path);
    QString savePicturePath() const { return m_saveFolder; }
    // Whether the local user may close the whiteboard for everybody.
    void setCloseAllowed(bool allowed) { m_closeAllowed = allowed; }
    bool closeAllowed() const { return m_closeAllowed; }
    void showBoard(bool activate);
    // The sharer's name, followed by what they share.
    void setTitleText(const QString &name);
    QString titleText() const;

    whiteboard_tool *toolBar() const { return m_toolBar; }
    paint_toolbar_notice *closeNotice() const { return m_closeNotice; }
    const QImage &surface() const { return m_surface; }
    QRect surfaceRect() const;
    int currentTool() const { return m_currentTool; }
    QString currentColor() const { return m_currentColor; }
    QPen pen() const { return m_pen; }
    bool awaitingHistory() const { return m_awaitingHistory; }
    bool acceptsOwnLines() const { return m_acceptOwnLines; }
    int ownLineCount() const;
    int remoteLineCount() const;

signals:
    void closewhiteboard();

public slots:
    void onWhiteboardRecvLine(OvUI::UILine line);
    void onWhiteboardClean();
    void onCloseWhiteboard();
    void onSendAction(int num);
    void onSendColor(int num);
    void onClose();
    void onSavePicture();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void onScreenChanged(const QScreen *screen) override;

private:
    // A stroke as it first landed on the board, with the board's scale at that moment: redraws scale a
    // copy, so that repeated resizes do not wear the stroke down.
    struct BoardLine
    {
        OvUI::UILine line;
        QSizeF scale;
        bool received = false;
    };

    void buildForm();
    void applyPen(int width, const QString &color);
    void rebuildSurface();
    void sendLine(const OvUI::UILine &line);
    void requestHistory();
    void redrawLines(float fx, float fy);
    void raiseToolBar();
    void applyToolCursor();
    void updateMaxIcon();
    QPoint boardPoint(const QPoint &windowPoint) const;
    QPoint surfaceOrigin() const;
    int titleHeight() const;

    WhiteboardPresenter *m_presenter = nullptr;
    QWidget *m_title = nullptr;
    QLabel *m_label = nullptr;
    ImageButton *m_min = nullptr;
    ImageButton *m_max = nullptr;
    ImageButton *m_cancel = nullptr;
    whiteboard_tool *m_toolBar = nullptr;
    QPointer<paint_toolbar_notice> m_closeNotice;
    bool m_inTitleBar = false;
    bool m_drawing = false;
    bool m_cleanPending = false;
    bool m_resized = false;
    bool m_screenChanged = false;
    bool m_closeAllowed = true;
    bool m_awaitingHistory = true;
    bool m_immediateRepaint = true;
    bool m_acceptOwnLines = false;
    bool m_saving = false;
    int m_previousSurfaceWidth = 0;
    int m_previousSurfaceHeight = 0;
    int m_currentTool = Pencil;
    QString m_currentColor = QStringLiteral("#2081bf");
    OvUI::UILine m_currentLine;
    // Everybody's strokes in the order they reached the board, so that a redraw keeps what covers what.
    QList<BoardLine> m_lines;
    QSizeF m_scale{1.0, 1.0};
    QImage m_surface;
    qreal m_devicePixelRatio = 1.0;
    QPen m_pen;
    QMap<QString, QPoint> m_continuation;
    // Ends the time in which the user's own strokes are painted when they come back with the history.
    QTimer m_ownLinesTimer;
    QString m_saveFolder;
};
