#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QMenu;
class QWidget;

// The AI captions of a meeting window: one caption line in a container the window chooses, kept above
// the container's bottom edge inside the caption area, and the language menu. Whether a meeting note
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
    void setCaptionContainer(QWidget *container);
    QWidget *captionContainer() const { return m_container; }
    // Attaches the line to the container, above the given widget's top edge when it is visible there.
    void attachCaptionView(QWidget *container, QWidget *above, bool on);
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
