#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QMenu;
class QWidget;

// The AI captions of a meeting window: one caption line in the layer over the video, kept above the widget
// the window anchors it to and inside the caption area, and the language menu. Whether a meeting note
// concerns the local user is decided here too. GUI thread only.
class OvAICaptionHandler : public QObject
{
    Q_OBJECT
public:
    explicit OvAICaptionHandler(QWidget *window);
    ~OvAICaptionHandler() override;

    void setCaptionGeometry(int x, int y, int width, int height);
    QRect captionGeometry() const { return m_geometry; }
    // hide: the line is hidden while the window changes its state; false places it again.
    void updateCaptionView(bool hide);
    bool isMeetingNoteForLocalUser(bool localUserIsHost) const;
    QString meetingNoteNoticeText() const;

    void setCaptionVisible(bool on, bool resetLanguage);
    bool isCaptionOn() const { return m_on; }
    // The widget the line sits above (its top edge), or the layer itself for its bottom edge.
    void setCaptionContainer(QWidget *container);
    QWidget *captionContainer() const { return m_above; }
    // Puts the line into the layer over the video, above the given widget.
    void attachCaptionView(QWidget *layer, QWidget *above, bool on);
    void stackCaptionUnder(QWidget *widget);
    void setCaptionText(const QString &speaker, const QString &text);
    QLabel *captionLabel() const { return m_label; }
    bool supportsEnglish() const { return true; }
    int captionLanguage() const { return m_language; }
    void showCaptionMenu(QWidget *button, QWidget *container);
    bool isCaptionMenuVisible() const;

signals:
    // 1 Chinese, 2 English.
    void captionLanguageChanged(int type);
    void sigAITransMeetingNoteChanged();

private:
    void placeCaption();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_container;
    QPointer<QWidget> m_above;
    QPointer<QLabel> m_label;
    QPointer<QMenu> m_menu;
    QRect m_geometry;
    bool m_on = false;
    bool m_hiddenForState = false;
    int m_language = 1;
};
