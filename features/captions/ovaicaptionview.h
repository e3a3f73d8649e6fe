#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QFontMetrics;
class QLabel;

// One caption as the engine reports it: the spoken text, its translation and who speaks.
struct OvAICaptionRecord
{
    QString content;
    QString translation;
    bool firstFlag = false;  // passed to the rows, which ignore it
    int contentLanguage = 1; // 1 Chinese, 2 English
    int translationLanguage = 1;
    QString speakerName;
    QString speakerId;
};

// One row of the caption strip: the speaker's name and the end of what they say.
class OvAICaptionItemView : public QWidget
{
    Q_OBJECT
public:
    explicit OvAICaptionItemView(QWidget *parent);

    void setName(const QString &name, bool visible);
    void setSpeakerId(const QString &id) { m_speakerId = id; }
    QString speakerId() const { return m_speakerId; }
    void setText(const QString &text, bool unused, bool lastLineOnly);
    QString text() const { return m_text; }
    bool lastLineOnly() const { return m_lastLineOnly; }
    // Whether the text needs more than one line of the row.
    bool isOverflow(const QString &text) const;
    QLabel *nameLabel() const { return m_name; }
    QLabel *textLabel() const { return m_label; }

    // Breaks a text into lines of at most `available` pixels: Latin words stay whole, Chinese text breaks
    // between any two characters.
    static QStringList splitLines(const QString &text, const QFontMetrics &metrics, int available);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int availableWidth() const;
    void refreshText();
    void refreshName();

    QLabel *m_name = nullptr;
    QLabel *m_label = nullptr;
    QString m_text;
    QString m_fullName;
    QString m_speakerId;
    bool m_lastLineOnly = false;
};

// The translucent strip of two caption rows over the bottom of the meeting window. It keeps the last caption
// of up to two speakers, each on the row where they first appeared.
class OvAICaptionView : public QWidget
{
    Q_OBJECT
public:
    explicit OvAICaptionView(QWidget *parent);
    ~OvAICaptionView() override;

    void showCaptionInfo(const OvAICaptionRecord &record);
    // 0 Chinese, 1 English, 2 both.
    void setAICaptionLanguage(int language);
    int captionLanguage() const { return m_language; }
    void setAnchorWidget(QWidget *anchor);
    QWidget *anchorWidget() const { return m_anchor; }
    void setMargins(int left, int top, int right, int bottom);
    void clear();
    void updatePosition();

    OvAICaptionItemView *row1() const { return m_row1; }
    OvAICaptionItemView *row2() const { return m_row2; }
    int recentCount() const { return m_recent.size(); }

private:
    QString captionText(const OvAICaptionRecord &record) const;
    void handleCaptionInfo(const OvAICaptionRecord &record);
    void handleBilingualCaptionInfo(const OvAICaptionRecord &record);
    void updateRecentCaptions(const OvAICaptionRecord &record, bool overflow);

    OvAICaptionItemView *m_row1 = nullptr;
    OvAICaptionItemView *m_row2 = nullptr;
    int m_language = 0;
    QList<OvAICaptionRecord> m_recent;
    QPointer<QWidget> m_anchor;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};
