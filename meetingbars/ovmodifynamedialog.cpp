/*
 * Builds the rename form in code and judges the name again at each edit. Text reaches
 * on_inputLine_textChanged from the field's signal and from setName(); checkModifiedName() weighs
 * it against m_currentName and the cached character rule, and the one result drives both the OK
 * button and the warning label. OK stores the trimmed name and emits it, while the cancel and
 * close buttons just close. The slots are wired by object name, so those names are part of the
 * logic.
 */
#include "ovmodifynamedialog.h"

#include "meetingbarsresources.h"

#include <baselineedit.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovthemeconfig.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameMinLength = 2;
constexpr int kNameMaxLength = 40;

// The specific rule wins over the default one when it is not empty. Both are read from the cache
// on each call, so a changed rule takes effect at the next edit.
QString allowedNameCharacters()
{
    const QString own = OvCache::instance()->getString(cacheKeyNameSupportCharacters());
    return own.isEmpty() ? OvCache::instance()->getString(cacheKeyNameDefaultSupportCharacters()) : own;
}

QString sureButtonStyle()
{
    OvThemeConfig *theme = OvThemeConfig::instance();
    return QStringLiteral("QPushButton{border-radius:4px;color:white;font-size:14px;font-weight:400;"
                          "font-family:\"Microsoft YaHei\";padding-left:9px;padding-right:9px;background:%1;}"
                          "QPushButton:hover{background:%2;}QPushButton:pressed{background:%3;}"
                          "QPushButton:disabled{background:%4;}")
        .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")),
             theme->colorName(QStringLiteral("B3")), theme->colorName(QStringLiteral("B4")));
}

} // namespace

// The tests run in order of precedence: blanks, then length and sameness, then characters. With
// the current name "Anna", an empty field or "A" gives Disabled, three spaces give Warning, " Anna
// " gives Disabled and "Anna B" goes on to the character test.
ModifyNameCheck checkModifiedName(const QString &text, const QString &currentName, const QString &allowed)
{
    const QString trimmed = text.trimmed();
    // Blanks only: the length rule would hide why OK stays off.
    if (!text.isEmpty() && trimmed.isEmpty())
        return ModifyNameCheck::Warning;
    // QString::size() counts UTF-16 units, so one emoji outside the basic plane counts as 2 and
    // gets past the minimum to the character test.
    if (trimmed.size() < kNameMinLength || trimmed.size() > kNameMaxLength || trimmed == currentName)
        return ModifyNameCheck::Disabled;
    // The untrimmed text is tested here, so leading and trailing blanks are judged too although
    // the name handed on has none.
    return matchesSupportedCharacters(text, allowed) ? ModifyNameCheck::Accepted : ModifyNameCheck::Warning;
}

OvModifyNameDialog::OvModifyNameDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("OvModifyNameDialog"));
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(448, 220);
    setMaximumSize(448, 220);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *titleview = new QWidget(this);
    titleview->setObjectName(QStringLiteral("titleview"));
    titleview->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(titleview);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch(1);
    auto *closeBtn = new QPushButton(titleview);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(46, 32);
    closeBtn->setAccessibleName(tr("关闭"));
    closeBtn->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    titleRow->addWidget(closeBtn);
    outer->addWidget(titleview);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(32, 8, 32, 22);
    column->setSpacing(0);
    auto *label = new QLabel(tr("改名"), panel);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(18);
    label->setMaximumHeight(20);
    column->addWidget(label);
    column->addSpacing(8);
    m_input = new BaseLineEdit(panel);
    m_input->setObjectName(QStringLiteral("inputLine"));
    column->addWidget(m_input);
    column->addSpacing(4);
    m_error = new QLabel(tr("不支持输入表情和特殊符号"), panel);
    m_error->setObjectName(QStringLiteral("label_error"));
    m_error->setMinimumHeight(15);
    // The hidden label keeps its place in the layout, so the buttons below do not jump when the
    // warning comes and goes.
    QSizePolicy keep = m_error->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_error->setSizePolicy(keep);
    m_error->hide();
    column->addWidget(m_error);
    column->addSpacing(32);
    auto *buttons = new QWidget(panel);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setMaximumHeight(40);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(12);
    buttonRow->addStretch(1);
    auto *cancelBtn = new QPushButton(tr("取消"), buttons);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn->setFixedSize(104, 36);
    QFont cancelFont = cancelBtn->font();
    cancelFont.setPointSize(12);
    cancelBtn->setFont(cancelFont);
    m_sureBtn = new QPushButton(tr("确定"), buttons);
    m_sureBtn->setObjectName(QStringLiteral("sureBtn"));
    m_sureBtn->setFixedSize(104, 36);
    m_sureBtn->setEnabled(false);
    // Enter in the name field submits, as OK does; the other buttons never take Enter.
    m_sureBtn->setDefault(true);
    cancelBtn->setAutoDefault(false);
    closeBtn->setAutoDefault(false);
    // Set on the button itself, because a widget's own style sheet wins over the dialog's, which
    // is applied further down.
    m_sureBtn->setStyleSheet(sureButtonStyle());
    buttonRow->addWidget(cancelBtn);
    buttonRow->addWidget(m_sureBtn);
    column->addWidget(buttons);
    outer->addWidget(panel);

    setTitleBar(titleview);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingBarsResources::modifyNameStyleSheet))));
    // Pairs each child's object name with an on_<name>_<signal> slot. It must run after the
    // children exist and are named; renaming one without its slot silently cuts the connection.
    QMetaObject::connectSlotsByName(this);
}

// m_currentName goes first, because setText() can already trigger the check that compares with it.
// The explicit call covers a text equal to the one in the field, for which a line edit emits no
// change.
void OvModifyNameDialog::setName(const QString &name)
{
    m_currentName = name;
    m_input->setText(name);
    on_inputLine_textChanged(name);
}

void OvModifyNameDialog::on_inputLine_textChanged(const QString &text)
{
    m_error->hide();
    const ModifyNameCheck check = checkModifiedName(text, m_currentName, allowedNameCharacters());
    m_sureBtn->setEnabled(check == ModifyNameCheck::Accepted);
    m_error->setVisible(check == ModifyNameCheck::Warning);
}

// Only reachable by click while OK is enabled, so the text has passed the check. The name is
// stored before the signal, so a handler that calls currentName() gets the new one; the dialog
// stays open.
void OvModifyNameDialog::on_sureBtn_clicked()
{
    m_currentName = m_input->text().trimmed();
    emit sigSureBtnClicked(m_currentName);
}

void OvModifyNameDialog::on_cancelBtn_clicked()
{
    close();
}

void OvModifyNameDialog::on_closeBtn_clicked()
{
    close();
}
