#pragma once

#include <QRadioButton>
#include <QSvgRenderer>

// A radio button whose indicator is an SVG picture chosen by its checked state and the pointer,
// recoloured by the theme on every paint. GUI thread only.
class SvgRadioButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE setIcon)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
public:
    explicit SvgRadioButton(QWidget *parent = nullptr);

    QString icon() const { return m_icon; }
    QString hoverIcon() const { return m_hoverIcon; }
    QString checkedIcon() const { return m_checkedIcon; }
    QSize iconSize() const { return m_iconSize; }
    // The picture the next paint draws.
    QString currentPicture() const { return m_currentPicture; }

    void setIcon(const QString &path);
    void setHoverIcon(const QString &path);
    void setCheckedIcon(const QString &path);
    void setIconSize(const QSize &size);

public slots:
    void onClicked(bool checked);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pickPicture();

    QString m_currentPicture;
    QString m_hoverIcon;
    QSize m_iconSize;
    QString m_checkedIcon;
    QString m_icon;
    QSvgRenderer m_renderer;
};
