#pragma once

#include <QString>
#include <QVector>

#include <QWidget>

// The list of participants asking to speak, shown to the host. GUI thread only.
class ApplyRequesetDetailDialog : public QWidget
{
    Q_OBJECT
public:
    explicit ApplyRequesetDetailDialog(QWidget *parent = nullptr);

    // "requestSpeak" adds or refreshes the requester, any other kind removes them.
    void updateRequests(const QString &name, const QString &kind, const QString &callUri,
                        const QString &time);
    int requestCount() const { return m_requests.size(); }
    QString newestRequesterName() const;

private:
    struct Request
    {
        QString name;
        QString callUri;
        QString time;
    };
    QVector<Request> m_requests;
};
