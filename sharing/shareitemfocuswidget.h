#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class annotationdelegate;

// The frame around the shared region, screen or window. A region frame reports when the user starts
// moving it and the new rectangle on its monitor; it owns the annotation controller of the local share and
// shows the sharer caption. GUI thread only.
class ShareItemFocusWidget : public QWidget
{
    Q_OBJECT
public:
    ShareItemFocusWidget(QWidget *parent, bool region, bool followsWindow);

    // The region a new region share starts with, in logical pixels.
    static QRect defauleRegion();

    void setShareState(bool paused) { m_paused = paused; }
    bool isSharePaused() const { return m_paused; }
    void setScreenName(const QString &name) { m_screenName = name; }
    QString screenName() const { return m_screenName; }
    void setShareToolbar(QWidget *toolbar) { m_shareToolbar = toolbar; }
    QWidget *shareToolbar() const { return m_shareToolbar; }
    // The caption's two parts; an empty name and suffix hide it.
    void setCaption(const QString &name, const QString &suffix);
    void hideCaption() { setCaption(QString(), QString()); }
    QString captionName() const { return m_captionName; }
    QString captionSuffix() const { return m_captionSuffix; }
    bool isRegion() const { return m_region; }
    bool followsWindow() const { return m_followsWindow; }
    annotationdelegate *annotationDelegate() const { return m_annotation; }

signals:
    void focusWidgetWillMove();
    void focusWidgetRectDidChanged(const QString &monitor, const QRect &rect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_region;
    bool m_followsWindow;
    bool m_paused = false;
    QString m_screenName;
    QWidget *m_shareToolbar = nullptr;
    QString m_captionName;
    QString m_captionSuffix;
    annotationdelegate *m_annotation;
};
