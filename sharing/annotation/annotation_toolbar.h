#pragma once

#include "annotationaction.h"
#include "painttoolbar.h"

#include <baseframelesswidget.h>

#include <QPointer>

class QLabel;
class QToolButton;

// The one floating annotation toolbar every overlay listens to: the tools mouse, pencil, highlighter and
// eraser, the commands clear (after a confirmation), save and close, and a colour button whose four-colour
// picker shows on hover. Tool clicks are accepted at most once a second. GUI thread only.
class Annotation_ToolBar : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit Annotation_ToolBar(QWidget *parent = nullptr);
    ~Annotation_ToolBar() override;

    AnnotationAction currentAction() const { return m_currentAction; }
    AnnotationColor colorIndex() const { return m_colorIndex; }
    // Back to the pencil and red, both announced.
    void reset();

    QToolButton *button(const char *name) const;
    paint_toolbar_color *colorPicker() const { return m_colorPicker; }
    paint_toolbar_notice *clearNotice() const { return m_clearNotice; }

signals:
    void sigAnnotationAction(AnnotationAction action);
    void sigAnnotationColor(AnnotationColor color);

public slots:
    void onTimerEvent();
    void onRecvColorFlag(int num);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onToolClicked(AnnotationAction tool);
    void selectTool(AnnotationAction tool);
    void applyToolLook(AnnotationAction tool, bool selected);
    void applyColorLook();
    void openClearNotice();
    void releaseClearNotice();
    void showColorPicker();
    void hideColorPicker();
    void retranslate();

    AnnotationAction m_currentAction = Pencil;
    AnnotationAction m_previousAction = Pencil;
    AnnotationColor m_colorIndex = Red;
    QPointer<paint_toolbar_color> m_colorPicker;
    QPointer<paint_toolbar_notice> m_clearNotice;
    int m_pickerCountdown = 0;
    bool m_clickEnabled = true;
    QToolButton *m_tools[4] = {};
    QLabel *m_captions[7] = {};
    QToolButton *m_clean = nullptr;
    QToolButton *m_color = nullptr;
    QToolButton *m_save = nullptr;
};
