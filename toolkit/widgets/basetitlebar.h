#pragma once

#include <QSet>
#include <QWidget>

class QLabel;
class QPushButton;

// The standard title bar of the frameless windows: a title and the minimise, maximise and close
// buttons. It does not act on its window; it reports the clicks, and the frameless window connects
// them when the bar is installed with BaseFramelessWidget::setTitleBar.
class BaseTitleBar : public QWidget
{
    Q_OBJECT
public:
    explicit BaseTitleBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The three window buttons, which never count as title area.
    QSet<QWidget *> actionButtons() const;

signals:
    void closeAction();
    void minimizeAction();
    // maximized: whether the bar's window is maximised at the click, so a receiver restores on true.
    void maximizeAction(bool maximized);

private:
    QPushButton *addButton(const char *objectName, const QString &glyph, const QString &toolTip);

    QLabel *m_title;
    QPushButton *m_minimize;
    QPushButton *m_maximize;
    QPushButton *m_close;
};
