#pragma once

#include <QPushButton>

class QVBoxLayout;
class SvgLabel;

// A button showing one SVG picture that switches to the next numbered frame while the pointer is over
// it: the animation picture's file name holds the frame digit "0", the hover frame the same name with
// "1". Folders of the path are never renumbered. GUI thread only.
class SvgAnimationButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString animationIcon READ animationIcon WRITE setAnimationIcon)
    Q_PROPERTY(int iconCount READ iconCount WRITE setIconCount)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
public:
    explicit SvgAnimationButton(QWidget *parent = nullptr);

    QString animationIcon() const { return m_animationIcon; }
    int iconCount() const { return m_iconCount; }
    QString checkedIcon() const { return m_checkedIcon; }
    // The picture the label shows now.
    QString shownIcon() const;

    void setAnimationIcon(const QString &path);
    void setIconCount(int count) { m_iconCount = count; }
    void setCheckedIcon(const QString &path);
    void setIconSize(const QSize &size);

    // The path of frame number frame: the last "0" of the file name becomes the number.
    static QString framePath(const QString &path, int frame);

signals:
    void sigFocusChanged(bool hasFocus);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    SvgLabel *m_svgLabel;
    QString m_animationIcon;
    int m_iconCount = 0;
    int m_frameIndex = 0;
    QVBoxLayout *m_layout;
    QString m_checkedIcon;
};
