#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The interactive-tool records as the tools manager keeps them: Qt copies of the engine's, taken once when
// the adaptor's signal arrives, so nothing past the intake holds engine texts.

struct InteractiveToolEvent
{
    // 0 start, 1 stop, 2 result published, 3 result closed.
    int type = 0;
    // 0: the tool is given by businessType; 1 sign-in, 2 quiz, 3 vote, 4 evaluation.
    int toolType = 0;
    bool hasCountdown = false;
    int businessType = 0;
    int countdown = 0;     // seconds
    qint64 endUtcTime = 0; // milliseconds since 1970 UTC
    QString url;
    QString resultUrl;
    QString questionnaireId;
    QString meetingId;
    QString action;
};

struct InteractiveToolInfo
{
    int error = 0;
    bool isSupported = false;
    // The server's notice texts of the tool: text id and text.
    QList<QPair<int, QString>> contents;
    InteractiveToolEvent event;
};
