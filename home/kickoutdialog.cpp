/*
 * Shows why the session ended and, once the user confirms or closes, logs out and quits the
 * client. Form builds the widgets, the constructor adds texts and connections, and setReason or
 * setNetworkError picks the message. Both connected buttons lead to _onQuit, which calls the
 * installed logout and, after a short delay, ends the dialog and asks OvHomeAppControl to quit.
 * The logout function is shared by all instances and has to be installed through setLogout
 * beforehand, otherwise only a log line is written in its place.
 */
#include "kickoutdialog.h"

#include "homebuiltinresources.h"
#include "ovhomeappcontrol.h"

#include <logging.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
std::function<void()> &kickoutLogout()
{
    // Created on first use, so the logout can be installed before any dialog exists.
    static std::function<void()> logout;
    return logout;
}

void kickoutResetHinting(QWidget *widget)
{
    // Works on a copy of the widget's font and sets it back, so family and size stay as they were.
    QFont font = widget->font();
    font.setHintingPreference(QFont::PreferDefaultHinting);
    widget->setFont(font);
}
} // namespace

// Plain pointers to the widgets. The widgets belong to the dialog through their Qt parents, so
// deleting a Form destroys none of them.
struct KickoutDialog::Form
{
    QWidget *trueWidget;
    QWidget *title;
    OvPushButton *closeButton;
    QLabel *titleLabel;
    QLabel *label;
    QPushButton *generalReLoginButton;
    QPushButton *generalSnconflictOKButton;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("KickoutDialog"));
        dialog->resize(448, 213);
        auto *outer = new QVBoxLayout(dialog);
        outer->setContentsMargins(0, 0, 0, 0);
        trueWidget = new QWidget(dialog);
        trueWidget->setObjectName(QStringLiteral("trueWidget"));
        outer->addWidget(trueWidget);
        auto *verticalLayout_3 = new QVBoxLayout(trueWidget);
        verticalLayout_3->setSpacing(0);
        verticalLayout_3->setContentsMargins(0, 0, 0, 0);
        title = new QWidget(trueWidget);
        title->setObjectName(QStringLiteral("title"));
        title->setMinimumHeight(32);
        auto *horizontalLayout = new QHBoxLayout(title);
        horizontalLayout->setSpacing(5);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        closeButton = new OvPushButton(title);
        closeButton->setObjectName(QStringLiteral("closeButton"));
        closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        closeButton->setMinimumSize(46, 32);
        closeButton->setIconSize(QSize(46, 32));
        closeButton->setFocusPolicy(Qt::NoFocus);
        horizontalLayout->addWidget(closeButton, 0, Qt::AlignRight);
        verticalLayout_3->addWidget(title);
        auto *content = new QWidget(trueWidget);
        content->setObjectName(QStringLiteral("content"));
        auto *verticalLayout_2 = new QVBoxLayout(content);
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(32, 9, 32, 0);
        titleLabel = new QLabel(content);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        titleLabel->setMinimumHeight(28);
        label = new QLabel(content);
        label->setObjectName(QStringLiteral("label"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // The message is shown literally, even if a translation contains characters that look like
        // markup.
        label->setTextFormat(Qt::PlainText);
        verticalLayout_2->addWidget(titleLabel);
        // The stretch gives spare height to the message and leaves the title at its own height.
        verticalLayout_2->addWidget(label, 1);
        verticalLayout_3->addWidget(content, 1);
        verticalLayout_3->addSpacerItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
        auto *btnWidget = new QWidget(trueWidget);
        btnWidget->setObjectName(QStringLiteral("btnWidget"));
        auto *horizontalLayout_2 = new QHBoxLayout(btnWidget);
        horizontalLayout_2->setSpacing(12);
        // The right margin of 32 equals that of the content above, so the buttons end in line with
        // the text.
        horizontalLayout_2->setContentsMargins(0, 0, 32, 22);
        generalReLoginButton = makeButton(btnWidget, "generalReLoginButton");
        generalSnconflictOKButton = makeButton(btnWidget, "generalSnconflictOKButton");
        horizontalLayout_2->addWidget(generalReLoginButton);
        horizontalLayout_2->addWidget(generalSnconflictOKButton);
        verticalLayout_3->addWidget(btnWidget, 0, Qt::AlignRight | Qt::AlignVCenter);
    }

    static QPushButton *makeButton(QWidget *parent, const char *name)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setMinimumSize(104, 36);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
};

KickoutDialog::KickoutDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
{
    // Must precede the loading of the style sheet, which is read from a built-in resource path.
    initHomeBuiltInResources();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/style_kickout.qss"))));
    setTitleBar(form->title);
    form->closeButton->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    form->closeButton->setAccessibleName(tr("关闭"));
    form->titleLabel->setText(tr("下线通知"));
    form->generalReLoginButton->setText(tr("重新登录"));
    form->generalSnconflictOKButton->setText(tr("确认"));
    // A hidden widget takes no room in the layout, so the confirm button stands alone at the
    // right.
    form->generalReLoginButton->hide();
    // Gives the label a message from the start, in case the caller never sets a reason.
    setReason(false);
    connect(form->closeButton, &QPushButton::clicked, this, &KickoutDialog::_onQuit);
    connect(form->generalSnconflictOKButton, &QPushButton::clicked, this, &KickoutDialog::_onQuit);
}

KickoutDialog::~KickoutDialog()
{
    // Frees only the struct; the base destructors delete the widgets afterwards.
    delete form;
}

void KickoutDialog::setLogout(std::function<void()> logout)
{
    // Replaces any function installed earlier; an empty one brings back the log line in _onQuit.
    kickoutLogout() = std::move(logout);
}

void KickoutDialog::setReason(bool authExpired)
{
    // Writes the same label as setNetworkError, so the later call decides what is shown.
    form->label->setText(authExpired
                             ? tr("您的登录认证已经失效，请重新登录")
                             : tr("您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很"
                                  "可能已经泄露，建议您修改密码。"));
}

void KickoutDialog::setNetworkError()
{
    form->label->setText(tr("网络异常，请稍后重试"));
}

QString KickoutDialog::text() const
{
    // The label is the only record of the reason, so callers get the translated text and not a
    // code.
    return form->label->text();
}

void KickoutDialog::_onQuit()
{
    // Calling an empty std::function throws, hence the test. The logout runs to its end before the
    // timer starts, so the 200 ms count from its return.
    if (kickoutLogout())
        kickoutLogout()();
    else
        logMessage("UI", 1, "%s no logout installed", "KickoutDialog::_onQuit");
    // The timer is tied to the dialog: if the dialog is destroyed within the 200 ms, neither done
    // nor quit is called.
    QTimer::singleShot(200, this, [this] {
        // Ends a modal exec, but exec returns to its caller only after this function has finished,
        // so quit is called before the caller goes on.
        done(QDialog::Accepted);
        OvHomeAppControl::instance()->quit();
    });
}

void KickoutDialog::showEvent(QShowEvent *event)
{
    // The base handler runs first, so the hinting set below is not overwritten by it.
    BaseFramelessDialog::showEvent(event);
    kickoutResetHinting(form->label);
    kickoutResetHinting(form->generalReLoginButton);
}
