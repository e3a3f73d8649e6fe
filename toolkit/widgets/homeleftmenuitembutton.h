#pragma once

#include <QColor>
#include <QPushButton>

class QLabel;

// Gives the label's background and foreground roles the colour in every colour group.
void setLabelTextColor(QLabel *label, const QColor &color);

// An entry of the older home window's left menus: a 32 x 32 picture beside a text, inside a push button.
// GUI thread only.
class HomeLeftMenuItemButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ iconPath WRITE setIconPath)
public:
    explicit HomeLeftMenuItemButton(QWidget *parent = nullptr);

    QString iconPath() const { return m_iconPath; }
    // Stores the path and shows its picture unless it is empty.
    void setIconPath(const QString &path);
    void setTitle(const QString &title);
    void setTextColor(const QColor &color);

    QLabel *imageLabel() const { return m_imageLabel; }
    QLabel *textLabel() const { return m_textLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showIcon();

    QLabel *m_imageLabel;
    QLabel *m_textLabel;
    QString m_iconPath;
};

// An older left-menu button whose picture and text colour follow its checked state. GUI thread only.
class HomeLeftMenuButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString normalIcon READ normalIcon WRITE setNormalIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)
public:
    explicit HomeLeftMenuButton(QWidget *parent = nullptr);

    QString normalIcon() const { return m_normalIcon; }
    QString checkedIcon() const { return m_checkedIcon; }
    QString shownIcon() const { return m_shownIcon; }
    void setNormalIcon(const QString &path);
    void setCheckedIcon(const QString &path);

    QLabel *imageLabel() const { return m_imageLabel; }
    QLabel *textLabel() const { return m_textLabel; }

public slots:
    void checkChanged(bool checked);

private:
    QLabel *m_imageLabel;
    QLabel *m_textLabel;
    QString m_normalIcon;
    QString m_checkedIcon;
    QString m_shownIcon;
};
