/*
 * Stands between the board and the engine's adaptor: it turns strokes into the engine's line
 * structure and passes the engine's signals on as its own. Without an adaptor every call does
 * nothing and the local URI is empty, so the board still works alone.
 */
#include "whiteboardpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>

#include <QUuid>

#include <vector>

WhiteboardPresenter::WhiteboardPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    if (!m_adaptor)
        return;
    connectEngine(m_adaptor, &RookSdkAdaptor::sigWhiteboardReceiveLine, this,
                  &WhiteboardPresenter::lineReceived);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigWhiteboardClean, this, &WhiteboardPresenter::cleaned);
}

void WhiteboardPresenter::sendLine(const OvUI::UILine &line)
{
    if (!m_adaptor)
        return;
    std::vector<RookSDK::OvPoint> points;
    points.reserve(size_t(line.points.size()));
    for (const QPoint &point : line.points)
        points.push_back(RookSDK::OvPoint{point.x(), point.y()});
    // The outgoing line holds bare pointers into these byte arrays and the point vector, so all
    // three must live until sendWhiteboardLine returns.
    const QByteArray colour = line.color.toUtf8();
    const QByteArray lineId = QUuid::createUuid().toByteArray(QUuid::Id128);
    RookSDK::OvLine out;
    out.width = line.width;
    out.color = colour.constData();
    out.target = nullptr;
    out.lineId = lineId.constData();
    out.points = points.data();
    out.pointCount = int(points.size());
    out.finished = line.finished;
    out.whiteboardFlag = false;
    m_adaptor->sendWhiteboardLine(out);
}

void WhiteboardPresenter::requestHistory()
{
    if (!m_adaptor)
        return;
    // The request uses the same call as a stroke; the set whiteboardFlag, false for real strokes,
    // tells them apart.
    RookSDK::OvLine request;
    request.color = nullptr;
    request.target = nullptr;
    request.lineId = nullptr;
    request.whiteboardFlag = true;
    m_adaptor->sendWhiteboardLine(request);
}

void WhiteboardPresenter::clean()
{
    if (m_adaptor)
        m_adaptor->cleanWhiteboard();
}

void WhiteboardPresenter::stop()
{
    if (m_adaptor)
        m_adaptor->stopWhiteboard();
}

QString WhiteboardPresenter::localCallUri() const
{
    return m_adaptor ? m_adaptor->getLocalCalluri() : QString();
}
