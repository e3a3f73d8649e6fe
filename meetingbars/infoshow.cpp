#include "infoshow.h"

#include <QLabel>
#include <QVBoxLayout>

InfoShow::InfoShow(QWidget *parent)
    : QWidget(parent)
    , m_facts(new QLabel(this))
    , m_conference(new QLabel(this))
{
    setObjectName(QStringLiteral("InfoShow"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#InfoShow { background: #2b2c33; border-radius: 4px; }"
                                 "QLabel { color: white; font-size: 12px; }"));
    m_facts->setObjectName(QStringLiteral("lb_meeting_facts"));
    m_facts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_conference->setObjectName(QStringLiteral("lb_conference"));
    m_conference->setWordWrap(true);
    m_conference->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_facts);
    layout->addWidget(m_conference);
}

void InfoShow::setMeetingInfo(const QVariantMap &info)
{
    static const QList<QPair<QString, const char *>> rows = {
        {QStringLiteral("text1"), QT_TR_NOOP("会议主题")},
        {QStringLiteral("number"), QT_TR_NOOP("会议号")},
        {QStringLiteral("inviteLink"), QT_TR_NOOP("会议链接")}};
    QStringList lines;
    for (const auto &row : rows) {
        const QString value = info.value(row.first).toString();
        if (row.first == QLatin1String("inviteLink") &&
            !info.value(QStringLiteral("showInviteLink")).toBool())
            continue;
        if (!value.isEmpty())
            lines.append(tr("%1：%2").arg(tr(row.second), value));
    }
    m_facts->setText(lines.join(QLatin1Char('\n')));
    adjustSize();
}

void InfoShow::setConferenceInfo(const QString &text, bool mayInvite)
{
    m_conference->setText(mayInvite ? tr("%1\n可邀请他人入会").arg(text) : text);
    m_conference->setVisible(!text.isEmpty());
    adjustSize();
}

QString InfoShow::text() const
{
    return m_conference->isVisible() ? m_facts->text() + QLatin1Char('\n') + m_conference->text()
                                     : m_facts->text();
}
