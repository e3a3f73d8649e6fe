#pragma once

#include <QColor>
#include <QPushButton>

class QLabel;
class QVBoxLayout;
class SvgLabel;

// The client's push button: an icon (bitmap, or SVG through an SvgLabel) above an optional text, with its
// own icons and text colours for the normal, hover, checked and pressed states. Events only record the
// visual state; the next paint applies it, and resizing, showing or moving to another screen forces the
// next paint to apply it again. GUI thread only.
class ImageButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon WRITE setThemedIcon)
    Q_PROPERTY(bool useSvg READ useSvg WRITE setUseSvg)
    Q_PROPERTY(QString hoverIcon READ hoverIcon WRITE setThemedHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
    Q_PROPERTY(QString clickIcon READ clickIcon WRITE setClickIcon)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor textCheckedColor READ textCheckedColor WRITE setTextCheckedColor)
    Q_PROPERTY(QColor textHoverColor READ textHoverColor WRITE setTextHoverColor)
    Q_PROPERTY(int fontWeight READ fontWeight WRITE setFontWeight)
    Q_PROPERTY(QString checkedBackground READ checkedBackground WRITE setCheckedBackground)
public:
    enum VisualState { Normal = 0, Hover = 1, Checked = 2, Pressed = 3, NoneApplied = 4 };

    explicit ImageButton(QWidget *parent = nullptr);
    // A window's 46 x 32 title-bar button (minimise, maximise, close), named for its style sheet; the tip is
    // also its accessible name, since it shows only an icon.
    static ImageButton *titleButton(QWidget *parent, const char *objectName, const QString &toolTip);

    QString icon() const { return m_icon; }
    bool useSvg() const { return m_useSvg; }
    QString hoverIcon() const { return m_hoverIcon; }
    QString checkedIcon() const { return m_checkedIcon; }
    QString clickIcon() const { return m_clickIcon; }
    QColor textColor() const { return m_textColor; }
    QColor textCheckedColor() const { return m_textCheckedColor; }
    QColor textHoverColor() const { return m_textHoverColor; }
    int fontWeight() const { return m_fontWeight; }
    QString checkedBackground() const { return m_checkedBackground; }
    int visualState() const { return m_visualState; }
    int appliedState() const { return m_appliedState; }
    // The icon path shown now.
    QString currentIcon() const { return m_currentIcon; }

    void setIcon(const QString &path, bool svgThemed = true);
    void setHoverIcon(const QString &path, bool svgThemed = true);
    void setCheckedIcon(const QString &path);
    void setClickIcon(const QString &path);
    void setCheckedBackground(const QString &styleText);
    void setTextColor(const QColor &colour);
    void setTextHoverColor(const QColor &colour);
    void setTextCheckedColor(const QColor &colour);
    void setFontWeight(int weight);
    void setUseSvg(bool use);
    void setIconSize(const QSize &size);
    void setText(const QString &text);
    void setSpacing(int spacing);
    void setClickIconEnabled(bool enabled);
    // Lets setIcon change the normal icon while the button is checked.
    void unlockCheckedIcon();
    void refreshIcon();
    QRect imageGeometry() const;

signals:
    void sigHoverChanged(bool hovered);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onToggled(bool checked);

private:
    void setThemedIcon(const QString &path) { setIcon(path, true); }
    void setThemedHoverIcon(const QString &path) { setHoverIcon(path, true); }
    void setVisualState(int state);
    void applyState();
    void showCurrentIcon();
    void applyTextColor(const QColor &colour);
    void layoutTextLabel();
    void applyCheckedBackground();

    QLabel *m_imageLabel;
    QLabel *m_textLabel;
    SvgLabel *m_svgLabel;
    QVBoxLayout *m_layout;
    QString m_icon;
    QString m_checkedIcon;
    QString m_hoverIcon;
    QString m_currentIcon;
    QColor m_textColor;
    QColor m_textCheckedColor;
    QColor m_textHoverColor;
    int m_visualState = Normal;
    int m_appliedState = NoneApplied;
    int m_fontWeight = 400;
    int m_spacing = 0;
    bool m_useSvg = false;
    bool m_svgThemed = true;
    QString m_checkedBackground;
    QString m_clickIcon;
    bool m_clickIconEnabled = false;
    bool m_keepCheckedIcon = true;
};
