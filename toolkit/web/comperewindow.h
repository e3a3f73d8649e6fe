#pragma once

#include <QString>
#include <QWidget>

// The host-control window. Built without the web engine, it keeps the page's host number and address and
// shows them in place of the page. GUI thread only.
class CompereWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CompereWindow(QWidget *parent = nullptr);

    // Loads the host-control page of a meeting and brings the window up.
    void loadCompere(const QString &hostNumber, const QString &url, bool reload);
    QString getHostNumber() const { return m_hostNumber; }
    QString pageUrl() const { return m_url; }
    void setEmbedded(bool embedded);
    bool isEmbedded() const { return m_embedded; }

private:
    QString m_hostNumber;
    QString m_url;
    bool m_embedded = false;
};
