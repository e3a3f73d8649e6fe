#pragma once

#include <ovuiline.h>

#include <QObject>

class RookSdkAdaptor;

// Carries the whiteboard window's requests to the engine's whiteboard channel and the channel's strokes and
// cleans back: strokes go out as the window hands them (points in the wire's 1000 x 1000 space, colour text
// as sent), each with an id of its own. Without an adaptor it sends nothing. GUI thread only.
class WhiteboardPresenter : public QObject
{
    Q_OBJECT
public:
    explicit WhiteboardPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    void sendLine(const OvUI::UILine &line);
    // Asks the channel for every stroke the board holds.
    void requestHistory();
    void clean();
    void stop();
    // The user's own call address, the owner of their strokes when the channel passes them back.
    QString localCallUri() const;

signals:
    void lineReceived(OvUI::UILine line);
    void cleaned();

private:
    RookSdkAdaptor *m_adaptor;
};
