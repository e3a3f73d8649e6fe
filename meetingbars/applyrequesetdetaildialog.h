#pragma once

#include <baseframelessdialog.h>
#include <basewidget.h>

#include <QMap>
#include <QStringList>

class QLabel;
class QListWidget;

// One request to speak as the meeting window hands it over.
struct ApplyRequestInfo
{
    QString name;    // the requester's display name, UTF-8 then Base64
    QString type;    // "requestSpeak" for a request; anything else withdraws it
    QString callUri; // the key of the request
    QString time;    // milliseconds since 1970 (UTC) as decimal text
    QStringList extra;
};

// One row of the list: the requester's name, cut to leave room for the local "hh:mm" of the request.
class ApplyRequestDetailItem : public BaseWidget
{
    Q_OBJECT
public:
    explicit ApplyRequestDetailItem(QWidget *parent);

    void setRequest(const QString &encodedName, qint64 msecs);
    QString nameText() const;
    QString timeText() const;

private:
    QLabel *m_name;
    QLabel *m_time;
};

// The host's list of participants asking to speak, oldest first, one row per call URI. It hides itself
// when the last request is withdrawn. The host answers the requests on the meeting-control page, which the
// line below the list names and opens. GUI thread only.
class ApplyRequesetDetailDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit ApplyRequesetDetailDialog(QWidget *parent = nullptr);

    void updateRequests(const ApplyRequestInfo &info);
    int requestCount() const { return m_requests.size(); }
    QString firstRequesterName() const { return m_firstRequesterName; }
    void clearRequests();
    QListWidget *listWidget() const { return m_list; }

signals:
    // The user asks for the meeting-control page, where requests are allowed or turned down.
    void sigOpenHostControl();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSize rowSizeHint() const;

    QListWidget *m_list;
    QMap<QString, ApplyRequestInfo> m_requests;
    QString m_firstRequesterName;
};

// The name a request carries: UTF-8 under Base64, decoded leniently.
QString decodeRequesterName(const QString &encoded);
