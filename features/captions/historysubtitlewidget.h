#pragma once

#include <QUrl>
#include <QWidget>

// The live transcription window: the caption history page of the meeting. It receives the captions, the
// join time and the caption language; the security key goes to the page over its bridge, never in the
// address. Closing it from its title bar only asks (closeWindow); forceClose closes it. No page is rendered
// yet. GUI thread only.
class HistorySubtitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HistorySubtitleWidget(QWidget *parent = nullptr);

    void loadUrl(const QUrl &url);
    QUrl url() const { return m_url; }
    void setSecurityKey(const QString &key) { m_securityKey = key; }
    QString securityKey() const { return m_securityKey; }
    void sendMessage(const QString &text);
    void sendHistorySubtitleJoinTime(qint64 msecsSinceEpoch);
    void sendHistorySubtitleLangType(int type);
    QString lastMessage() const { return m_lastMessage; }
    qint64 joinTime() const { return m_joinTime; }
    int languageType() const { return m_languageType; }
    void forceClose();

signals:
    // The page asks for the captions.
    void sigSubscribeHistorySubtitle();
    void closeWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QUrl m_url;
    QString m_securityKey;
    QString m_lastMessage;
    qint64 m_joinTime = 0;
    int m_languageType = 1;
    bool m_forced = false;
};
