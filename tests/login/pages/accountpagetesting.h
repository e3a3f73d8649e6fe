#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtTest>

// Helpers of the account pages' units: a page shown as the login window shows it, typing that ends with
// leaving the field, and the pictures kept for a look.
namespace AccountPageTesting {

// Shows the page as a window of its own at its size and waits until it is on the screen.
inline bool showPage(QWidget &page)
{
    // The login window behind its pages is white.
    QPalette palette = page.palette();
    palette.setColor(QPalette::Window, Qt::white);
    page.setPalette(palette);
    page.setAutoFillBackground(true);
    page.show();
    return QTest::qWaitForWindowExposed(&page);
}

// The input's edit state ending, as when the focus leaves it.
template <typename Input> void leave(Input *input)
{
    emit input->sigEditStateChanged(false);
}

inline int lineCount(const QLabel *label)
{
    return label->text().isEmpty() ? 0 : label->text().count(QLatin1Char('\n')) + 1;
}

// The text an image button shows.
inline QString shownButtonText(const QWidget *button)
{
    for (const QLabel *label : button->findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            return label->text();
    }
    return QString();
}

// TAMARO_SCREENSHOT_DIR keeps a picture of the page.
inline void savePicture(QWidget &page, const QString &name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QTest::qWait(100);
    page.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A message that wraps onto three lines of an error line about 320 pixels wide.
inline QString threeLineMessage()
{
    return QStringLiteral("服务器暂时无法处理找回密码的请求，请检查网络连接后稍候再试，或者联系您所在企业的管"
                          "理员重置密码，感谢您的耐心");
}

} // namespace AccountPageTesting
