/*
 * Links a drawing surface to the engine adaptor in both directions. The constructor forwards three
 * engine signals as this object's own; outgoing calls go straight to the adaptor, and without one
 * they do nothing. Only sending a stroke takes real work: it is checked, shifted, scaled and
 * copied into the engine's pointer-based line structure.
 */
#include "annotationpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>

#include <QUuid>

#include <vector>

AnnotationPresenter::AnnotationPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    if (!m_adaptor)
        return;
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAnnotationReceiveLine, this,
                  &AnnotationPresenter::lineReceived);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAnnotationClean, this, &AnnotationPresenter::cleaned);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigAnnotationLineRecvFeedback, this,
                  &AnnotationPresenter::lineAcknowledged);
}

AnnotationPresenter *AnnotationPresenter::forProcess(QObject *parent)
{
    return new AnnotationPresenter(RookSdkAdaptor::getInstance(), parent);
}

AnnotationPresenter *AnnotationPresenter::onSameEngine() const
{
    // Made without a parent, so the caller has to see to its lifetime.
    return new AnnotationPresenter(m_adaptor);
}

bool AnnotationPresenter::sendLine(const OvUI::UILine &line, QPoint offset, QSize surface,
                                   const QString &target)
{
    if (!m_adaptor || line.points.isEmpty() || line.tool < 0 || line.tool > 3 || surface.width() <= 0 ||
        surface.height() <= 0)
        return false;
    OvUI::UILine moved = line;
    for (QPoint &point : moved.points)
        point += offset;
    // The shift comes first, so the offset counts in surface pixels. On a 1920 x 1080 surface,
    // point (950, 540) with offset (10, 0) becomes (960, 540) and then about (500, 500).
    moved.scalePoints(1000.0f / float(surface.width()), 1000.0f / float(surface.height()));
    std::vector<RookSDK::OvPoint> points;
    points.reserve(size_t(moved.points.size()));
    for (const QPoint &point : moved.points)
        points.push_back(RookSDK::OvPoint{point.x(), point.y()});
    const bool pen = line.tool == 1 || line.tool == 2;
    // Tools 1 and 2 keep the line's colour with "ff" appended, so "#ff0000" goes out as
    // "#ff0000ff"; tools 0 and 3 ignore it.
    const QByteArray colour =
        pen ? (line.color + QStringLiteral("ff")).toUtf8() : QByteArrayLiteral("#00000000");
    const QByteArray owner = target.toUtf8();
    // A new id for each stroke, as 32 hex digits. Like the colour, target and point buffers it
    // must live until the send call returns, because the structure holds only raw pointers to
    // them.
    const QByteArray lineId = QUuid::createUuid().toByteArray(QUuid::Id128);
    RookSDK::OvLine out;
    out.width = line.tool == 1 ? 3 : line.tool == 2 ? 18 : line.tool == 3 ? 30 : 0;
    out.color = colour.constData();
    out.target = owner.constData();
    out.lineId = lineId.constData();
    out.points = points.data();
    out.pointCount = int(points.size());
    out.finished = true;
    m_adaptor->sendAnnotationLine(out);
    return true;
}

void AnnotationPresenter::clean()
{
    if (m_adaptor)
        m_adaptor->cleanAnnotation();
}

void AnnotationPresenter::notifyState(bool on)
{
    if (m_adaptor)
        m_adaptor->notifyAnnotationState(on);
}

QString AnnotationPresenter::localCallUri() const
{
    return m_adaptor ? m_adaptor->getLocalCalluri() : QString();
}

void AnnotationPresenter::includeInCapture(WId window)
{
    if (!m_adaptor)
        return;
    // The overlay needs both requests, while a kept frame gets only the second.
    m_adaptor->setNotIgnoreCaptureWnd(RookSDK::OvWindowHandle(window));
    m_adaptor->setNotExcludeWnd(RookSDK::OvWindowHandle(window));
}

void AnnotationPresenter::keepInCapture(WId window)
{
    if (m_adaptor)
        m_adaptor->setNotExcludeWnd(RookSDK::OvWindowHandle(window));
}

void AnnotationPresenter::pauseCapture()
{
    if (m_adaptor)
        m_adaptor->pauseContentCapture();
}

void AnnotationPresenter::resumeCapture()
{
    if (m_adaptor)
        m_adaptor->resumeContentCapture();
}
