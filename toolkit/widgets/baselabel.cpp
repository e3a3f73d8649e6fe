#include "baselabel.h"

#include <applanguage.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

namespace {
bool isEnglish(const QString &language)
{
    return language == QLatin1String("en-US") || language == QLatin1String("en_US");
}

bool isSimplifiedChinese(const QString &language)
{
    return language == QLatin1String("zh-CN") || language == QLatin1String("zh_CN");
}
} // namespace

BaseLabel::BaseLabel(QWidget *parent)
    : QLabel(parent)
    , m_menu(new QMenu(this))
    , m_copy(new QAction(this))
    , m_selectAll(new QAction(this))
{
    m_copy->setShortcut(QKeySequence::Copy);
    m_selectAll->setShortcut(QKeySequence::SelectAll);
    for (QAction *action : {m_copy, m_selectAll}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    m_menu->addAction(m_copy);
    m_menu->addSeparator();
    m_menu->addAction(m_selectAll);
    connect(m_copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(selectedText(), QClipboard::Clipboard); });
    connect(m_selectAll, &QAction::triggered, this, [this] { setSelection(0, text().size()); });
    retranslate();
}

QString BaseLabel::copyText(const QString &language)
{
    if (isEnglish(language))
        return QStringLiteral("Copy\tCtrl+C");
    if (isSimplifiedChinese(language))
        return QStringLiteral("复制\tCtrl+C");
    return QStringLiteral("複製\tCtrl+C");
}

QString BaseLabel::selectAllText(const QString &language)
{
    if (isEnglish(language))
        return QStringLiteral("Select All\tCtrl+A");
    if (isSimplifiedChinese(language))
        return QStringLiteral("选择全部\tCtrl+A");
    return QStringLiteral("選擇全部\tCtrl+A");
}

void BaseLabel::retranslate()
{
    const QString language = currentAppLanguage();
    m_copy->setText(copyText(language));
    m_selectAll->setText(selectAllText(language));
}

void BaseLabel::contextMenuEvent(QContextMenuEvent *event)
{
    m_copy->setEnabled(hasSelectedText());
    m_menu->exec(event->globalPos());
}

void BaseLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QLabel::changeEvent(event);
}
