#pragma once

#include <ovuiline.h>

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <string>

class RookSdkAdaptor;

// Carries an annotation overlay's strokes, cleans and capture requests to the engine, and the engine's
// received strokes, cleans and acknowledgements back. Without an adaptor it sends nothing. GUI thread only.
class AnnotationPresenter : public QObject
{
    Q_OBJECT
public:
    explicit AnnotationPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    // A presenter on the process's engine adaptor.
    static AnnotationPresenter *forProcess(QObject *parent);
    // Another presenter on the same engine adaptor (for an overlay its controller makes).
    AnnotationPresenter *onSameEngine() const;

    // Sends a finished stroke drawn on a surface of that size: points shifted by offset, then brought into
    // the wire's 1000 x 1000 space; width and colour by the line's tool. A line without points, a tool
    // outside 0 to 3 or an empty surface sends nothing; answers whether the stroke went out.
    bool sendLine(const OvUI::UILine &line, QPoint offset, QSize surface, const QString &target);
    void clean();
    void notifyState(bool on);
    QString localCallUri() const;
    // The share's capture includes the window (an overlay drawn for everybody).
    void includeInCapture(WId window);
    // The share's capture leaves the window in the picture (the frame around a shared region).
    void keepInCapture(WId window);
    void pauseCapture();
    void resumeCapture();

signals:
    void lineReceived(OvUI::UILine line);
    void cleaned();
    void lineAcknowledged(std::string uuid);

private:
    RookSdkAdaptor *m_adaptor;
};
