/*
 * Builds the prompt for an incoming call and turns its buttons and the window's close into one
 * accept or reject. The caller fills in the invitation and the avatar, and the getters hand the
 * stored call data back once the user has answered. The m_answered flag ties the answer paths
 * together: both answers set it, and a reject that comes after it does nothing. The name is cut to
 * fit its label by a free function that works on font metrics alone.
 */
#include "invitedcallingdialog.h"
#include "meetingresources.h"

#include <appnametitle.h>
#include <imagebutton.h>
#include <ovimageview.h>
#include <ovpushbutton.h>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {} // namespace

// Fills one line after another with as many characters as fit, breaking between any two characters
// and not at words. Text left over after the last line is what brings in the "...".
QString elideIntoLines(const QString &text, const QFontMetrics &metrics, int width, int lines)
{
    // No lines asked for gives an empty string, and a single line is left to Qt's own eliding.
    if (lines <= 0)
        return QString();
    if (lines == 1)
        return metrics.elidedText(text, Qt::ElideRight, width);
    QStringList cut;
    QString rest = text;
    QString lastSource;
    while (!rest.isEmpty() && cut.size() < lines) {
        int length = 0;
        // The comparison is strict: at width 50 with characters 10 wide, four go on a line,
        // because a fifth would reach 50 exactly.
        while (length < rest.size() && metrics.horizontalAdvance(rest.left(length + 1)) < width)
            ++length;
        // Even a character wider than the line is taken, otherwise rest would never get shorter
        // and the loop would not end.
        length = qMax(1, length);
        lastSource = rest;
        cut << rest.left(length);
        rest = rest.mid(length);
    }
    if (!rest.isEmpty()) {
        // The name does not fit: shorten the last line from its start until "..." fits behind it.
        QString last = cut.takeLast();
        while (!last.isEmpty() && metrics.horizontalAdvance(last + QStringLiteral("...")) >= width)
            last.remove(0, 1);
        cut << last + QStringLiteral("...");
    }
    return cut.join(QLatin1Char('\n'));
}

InvitedCallingDialog::InvitedCallingDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_close(new ImageButton(this))
    , m_avatar(new OvImageView(this))
    , m_name(new QLabel(tr("这是一个很长的昵称"), this))
    , m_content(new QLabel(tr("邀请您视频通话..."), this))
    , m_drop(new OvPushButton(this))
    , m_accept(new OvPushButton(this))
{
    setObjectName(QStringLiteral("InvitedCallingDialog"));
    setFixedSize(421, 240);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("青禾云会"));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("title"));
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer takes the free width and keeps the close button at the right edge.
    titleRow->addSpacerItem(new QSpacerItem(365, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close->setObjectName(QStringLiteral("buttonClose"));
    m_close->setFixedSize(46, 32);
    m_close->setIconSize(QSize(46, 32));
    m_close->setLayoutDirection(Qt::LeftToRight);
    m_close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(m_close);
    column->addWidget(title);

    auto *info = new QWidget(this);
    info->setObjectName(QStringLiteral("InviteInfo"));
    auto *infoRow = new QHBoxLayout(info);
    infoRow->setSpacing(12);
    infoRow->setContentsMargins(33, 10, 33, 10);
    m_avatar->setObjectName(QStringLiteral("avatarWidget"));
    m_avatar->setFixedSize(72, 72);
    infoRow->addWidget(m_avatar);
    auto *texts = new QWidget(info);
    texts->setObjectName(QStringLiteral("widget"));
    auto *textColumn = new QVBoxLayout(texts);
    textColumn->setSpacing(8);
    textColumn->setContentsMargins(0, 14, 0, 14);
    m_name->setObjectName(QStringLiteral("invitedCallName"));
    m_name->setFixedWidth(265);
    m_content->setObjectName(QStringLiteral("invitedCallContent"));
    m_content->setFixedWidth(264);
    textColumn->addWidget(m_name);
    textColumn->addWidget(m_content);
    infoRow->addWidget(texts);
    column->addWidget(info);

    auto *buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("InviteCallButtonGroup"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(28);
    buttonRow->setContentsMargins(33, 22, 33, 28);
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (OvPushButton *button : {m_drop, m_accept}) {
        button->setFixedSize(64, 64);
        button->setIconSize(QSize(64, 64));
        buttonRow->addWidget(button);
    }
    m_drop->setObjectName(QStringLiteral("btInviteDrop"));
    m_accept->setObjectName(QStringLiteral("btInviteAccept"));
    m_drop->setAccessibleName(tr("拒绝"));
    m_accept->setAccessibleName(tr("接听"));
    column->addWidget(buttons);

    // Style sheet selectors can match the object names set above, so check the sheet before
    // renaming one.
    setStyleSheet(readStyleSheet(QLatin1String(MeetingResources::invitedCallStyleSheet)));
    AppNameTitle::follow(this);
    setTitleBar(title);
    m_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    // Until an inviter is set, the avatar goes by the label's placeholder text.
    m_avatar->setDisplayName(m_name->text());
    m_avatar->setUrl(QString::fromLatin1(MeetingResources::contactAvatar), true);

    // Close and drop share reject(), so both count as the same answer.
    connect(m_close, &QPushButton::clicked, this, &InvitedCallingDialog::reject);
    connect(m_drop, &QPushButton::clicked, this, &InvitedCallingDialog::reject);
    connect(m_accept, &QPushButton::clicked, this, &InvitedCallingDialog::accept);
}

void InvitedCallingDialog::setInviterName(const QString &name)
{
    // The label's width is fixed at 265 in the constructor, so the cut is right even before the
    // dialog is laid out or shown.
    m_name->setText(elideIntoLines(name, m_name->fontMetrics(), m_name->width(), 2));
}

void InvitedCallingDialog::setInviterAvatar(const QString &pictureUrl)
{
    const QString address =
        pictureUrl.isEmpty() ? QString::fromLatin1(MeetingResources::contactPicture) : pictureUrl;
    // The display name is read from the label, so call setInviterName or setInvitation first; a
    // later name change does not reach the avatar by itself.
    m_avatar->setDisplayName(m_name->text());
    // Set before the address, so that the fallback is in place when loading starts.
    m_avatar->setFailedPixmap(QString::fromLatin1(MeetingResources::contactPicture));
    m_avatar->setUrl(address);
}

// Leaves the avatar alone, which has its own setter. It does not clear m_answered either, so one
// dialog serves one invitation.
void InvitedCallingDialog::setInvitation(const QString &callerName, const QString &callUri, bool videoMute,
                                         bool audioMute)
{
    setInviterName(callerName);
    m_callUri = callUri;
    m_videoMute = videoMute;
    m_audioMute = audioMute;
}

void InvitedCallingDialog::accept()
{
    // Set before the base class runs, so that whatever it triggers, such as a close event or a
    // slot, already finds the prompt answered.
    m_answered = true;
    BaseFramelessDialog::accept();
}

void InvitedCallingDialog::reject()
{
    // Several paths can lead here for one prompt, for instance a close after the drop button; only
    // the first gets through to the base class.
    if (m_answered)
        return;
    m_answered = true;
    BaseFramelessDialog::reject();
}

void InvitedCallingDialog::closeEvent(QCloseEvent *event)
{
    // The base class goes first and may itself answer, so the flag is tested afterwards.
    // spontaneous() is true for a close from the window system and false for a close() call in the
    // program.
    BaseFramelessDialog::closeEvent(event);
    // Only the user's close drops the call; the meeting window closing an old prompt does not.
    if (!m_answered && event->spontaneous())
        reject();
}
