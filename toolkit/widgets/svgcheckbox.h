#pragma once

#include <QCheckBox>
#include <QSvgRenderer>

// A check box whose indicator is an SVG picture chosen by its enabled and checked state, recoloured by the
// theme on every paint. The disabled pictures default to the toolkit's own. Without a hover picture the
// box keeps its normal or checked picture under the pointer. GUI thread only.
class SvgCheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(QString checkedDisabledIcon READ checkedDisabledIcon WRITE setCheckedDisabledIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
public:
    explicit SvgCheckBox(QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    QString hoverIcon() const { return m_hoverIcon; }
    QString checkedIcon() const { return m_checkedIcon; }
    QString checkedDisabledIcon() const { return m_checkedDisabledIcon; }
    QSize iconSize() const { return m_iconSize; }
    // The picture the next paint draws.
    QString currentPicture() const { return m_currentPicture; }

    void setIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setCheckedIcon(const QString &path);
    void setCheckedDisabledIcon(const QString &path);
    void setIconSize(const QSize &size);
    void updateIcon();

public slots:
    void onStateChanged(int state);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pickPicture();

    QSize m_iconSize;
    QString m_currentPicture;
    QString m_checkedIcon;
    QString m_hoverIcon;
    QString m_icon;
    QString m_checkedDisabledIcon;
    QString m_uncheckedDisabledIcon;
    QSvgRenderer m_renderer;
};
