#pragma once

#include <QPointer>
#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;

// One entry of the caption language menu: a title, a choice or a separator line.
class OvAICaptionMenuItem : public QWidget
{
    Q_OBJECT
public:
    enum Type { Title = 0, CBItem = 1, LINE = 2 };
    Q_ENUM(Type)

    OvAICaptionMenuItem(QWidget *parent, Type type);
    void setText(const QString &text);
    Type type() const { return m_type; }
    QCheckBox *checkBox() const { return m_check; }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Type m_type;
    QLabel *m_label = nullptr;
    QCheckBox *m_check = nullptr;
    QString m_baseStyle;
};

// The small menu over the captions button: the language the user speaks and the language captions are
// shown in. A child of its parent, placed and raised by hand; a press elsewhere hides it.
class OvAICaptionMenu : public QWidget
{
    Q_OBJECT
public:
    enum LanguageType { CN = 0, EN = 1, CN_EN = 2 };
    Q_ENUM(LanguageType)

    explicit OvAICaptionMenu(QWidget *parent);
    ~OvAICaptionMenu() override;

    void setLanguages(int speaker, int caption);
    void showAt(QWidget *anchor);
    LanguageType speakerLanguage() const { return m_speakerLanguage; }
    LanguageType captionLanguage() const { return m_captionLanguage; }
    QButtonGroup *speakerGroup() const { return m_speakerGroup; }
    QButtonGroup *captionGroup() const { return m_captionGroup; }

signals:
    void speakerLanguageChanged();
    void captionLanguageChanged();
    void sigVisibleChanged();

public slots:
    void onSpeakerItemToggled(int index, bool toggle);
    void onCaptionItemToggled(int index, bool toggle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeAtAnchor();

    QFrame *m_frame = nullptr;
    QButtonGroup *m_speakerGroup = nullptr;
    QButtonGroup *m_captionGroup = nullptr;
    QPointer<QWidget> m_anchor;
    LanguageType m_speakerLanguage = CN;
    LanguageType m_captionLanguage = CN;
};
