/*
 * Lets the user view, change or reset the server name and the two ports that UIConfig holds. The
 * fields are filled from the settings when the dialog is built, and cancelling writes nothing
 * back. The OK path checks the typed text before storing it, while the default path stores the
 * cloud's values directly. Both then call updateRestServer, emit the same signal and close, so the
 * settings are complete before a listener hears of them.
 */
#include "serverconfigdialog.h"

#include "legacyhomeresources.h"
#include "preloginrules.h"

#include <buttonhoverwatcher.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcloudconfigpresenter.h>
#include <uiconfig.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Binds the rule to the box by its object name, for example "#widget_2{border:1px solid
// rgba(56,118,255,1);}". Without the selector the border would also be drawn around the label and
// the field inside the box.
QString hoverFrame(const QWidget *box, const char *colour)
{
    return QStringLiteral("#%1{border:1px solid %2;}").arg(box->objectName(), QLatin1String(colour));
}
} // namespace

// The dialog's widgets, all created in the constructor and owned by their Qt parents. Form only
// holds the pointers, so it may be destroyed before the widgets are.
struct ServerConfigDialog::Form
{
    QWidget *trueWidget;
    QWidget *title;
    QLabel *titleLabel;
    ImageButton *bt_close;
    QWidget *widget;
    QLabel *label_2;
    QWidget *widget_2;
    QLabel *label_3;
    QLineEdit *serverNameEntryLogin;
    QWidget *widget_4;
    QLabel *label_4;
    QLineEdit *httpPortEntryLogin;
    QWidget *widget_5;
    QLabel *label_5;
    QLineEdit *httpsPortEntryLogin;
    QLabel *error_label;
    QPushButton *generalSetServerOKButton;
    QPushButton *generalSetServerDefaultButton;
    QPushButton *generalSetServerCancelButton;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("ServerConfigDialog"));
        // The heights add up: 35 for the title and 245 for the widget below it make 280. A taller
        // title or another entry row means changing these sizes together.
        dialog->resize(460, 280);
        dialog->setMaximumSize(470, 290);
        auto *outer = new QVBoxLayout(dialog);
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        trueWidget = new QWidget(dialog);
        trueWidget->setObjectName(QStringLiteral("trueWidget"));
        trueWidget->setMaximumSize(460, 280);
        trueWidget->setAttribute(Qt::WA_StyledBackground);
        outer->addWidget(trueWidget);
        auto *column = new QVBoxLayout(trueWidget);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        title = new QWidget(trueWidget);
        title->setObjectName(QStringLiteral("title"));
        title->setFixedHeight(35);
        title->setAttribute(Qt::WA_StyledBackground);
        auto *titleRow = new QHBoxLayout(title);
        titleRow->setSpacing(5);
        titleRow->setContentsMargins(5, 0, 0, 0);
        titleLabel = new QLabel(title);
        titleLabel->setObjectName(QStringLiteral("titleLabel"));
        titleRow->addWidget(titleLabel);
        titleRow->addStretch();
        bt_close = new ImageButton(title);
        bt_close->setObjectName(QStringLiteral("bt_close"));
        bt_close->setFixedSize(35, 35);
        bt_close->setIconSize(QSize(12, 12));
        bt_close->setFocusPolicy(Qt::NoFocus);
        titleRow->addWidget(bt_close);
        column->addWidget(title);

        widget = new QWidget(trueWidget);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedSize(450, 245);
        auto *grid = new QGridLayout(widget);
        grid->setContentsMargins(20, 0, 20, 5);
        label_2 = new QLabel(widget);
        label_2->setObjectName(QStringLiteral("label_2"));
        grid->addWidget(label_2, 0, 0);
        widget_2 =
            entryBox(widget, "widget_2", "label_3", "serverNameEntryLogin", &label_3, &serverNameEntryLogin);
        // Caps the typed name at 100 characters; whether it is a valid host is judged only when OK
        // is pressed.
        serverNameEntryLogin->setMaxLength(100);
        grid->addWidget(widget_2, 1, 0);
        widget_4 =
            entryBox(widget, "widget_4", "label_4", "httpPortEntryLogin", &label_4, &httpPortEntryLogin);
        grid->addWidget(widget_4, 2, 0);
        widget_5 =
            entryBox(widget, "widget_5", "label_5", "httpsPortEntryLogin", &label_5, &httpsPortEntryLogin);
        grid->addWidget(widget_5, 3, 0);
        error_label = new QLabel(widget);
        error_label->setObjectName(QStringLiteral("error_label"));
        grid->addWidget(error_label, 4, 0, Qt::AlignRight);
        auto *widget_3 = new QWidget(widget);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        widget_3->setFixedHeight(35);
        auto *buttons = new QHBoxLayout(widget_3);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->addStretch();
        generalSetServerOKButton = dialogButton(widget_3, "generalSetServerOKButton");
        generalSetServerDefaultButton = dialogButton(widget_3, "generalSetServerDefaultButton");
        generalSetServerCancelButton = dialogButton(widget_3, "generalSetServerCancelButton");
        for (QPushButton *button :
             {generalSetServerOKButton, generalSetServerDefaultButton, generalSetServerCancelButton})
            buttons->addWidget(button);
        grid->addWidget(widget_3, 5, 0);
        grid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed), 6, 0);
        column->addWidget(widget, 0, Qt::AlignHCenter);
    }

    // Makes one labelled row and hands the label and the field back through the two out pointers,
    // which must not be null. The box has to get its name here, since hoverFrame selects by it.
    static QWidget *entryBox(QWidget *parent, const char *boxName, const char *labelName,
                             const char *editName, QLabel **label, QLineEdit **edit)
    {
        auto *box = new QWidget(parent);
        box->setObjectName(QLatin1String(boxName));
        box->setFixedHeight(32);
        box->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(12, 0, 0, 0);
        *label = new QLabel(box);
        (*label)->setObjectName(QLatin1String(labelName));
        row->addWidget(*label);
        *edit = new QLineEdit(box);
        (*edit)->setObjectName(QLatin1String(editName));
        (*edit)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        (*edit)->setFocusPolicy(Qt::ClickFocus);
        (*edit)->setMinimumSize(300, 20);
        (*edit)->setMaximumSize(270, 20);
        row->addWidget(*edit);
        return box;
    }

    static QPushButton *dialogButton(QWidget *parent, const char *name)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(95, 35);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

    // Leaves out error_label, whose text depends on the last check, and the window title, which
    // the constructor and changeEvent set themselves.
    void retranslateUi()
    {
        titleLabel->setText(ServerConfigDialog::tr("设置服务器"));
        label_2->setText(ServerConfigDialog::tr("请输入服务器地址"));
        label_3->setText(ServerConfigDialog::tr("服务器地址:"));
        label_4->setText(ServerConfigDialog::tr("HTTP端口:"));
        label_5->setText(ServerConfigDialog::tr("HTTPS端口:"));
        generalSetServerOKButton->setText(ServerConfigDialog::tr("确认"));
        generalSetServerDefaultButton->setText(ServerConfigDialog::tr("恢复默认值"));
        generalSetServerCancelButton->setText(ServerConfigDialog::tr("取消"));
    }
};

ServerConfigDialog::ServerConfigDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(std::make_unique<Form>(this))
{
    form->retranslateUi();
    form->error_label->setText(QStringLiteral(" "));
    setStyleSheet(readStyleSheet(QLatin1String(LegacyHomeResources::serverConfigStyleSheet)));
    setWindowTitle(tr("设置服务器"));
    setTitleBar(form->title);
    connect(form->bt_close, &QPushButton::clicked, this, &QDialog::close);

    UIConfig *config = UIConfig::instance();
    // getServerName fills the field first and a non-empty serverName then overrides it, so the
    // first answer stays only when no name is stored.
    form->serverNameEntryLogin->setText(config->getServerName());
    if (!config->serverName.isEmpty())
        form->serverNameEntryLogin->setText(config->serverName);
    form->httpPortEntryLogin->setText(config->httpPort);
    form->httpsPortEntryLogin->setText(config->httpsPort);
    connect(form->generalSetServerOKButton, &QPushButton::clicked, this,
            &ServerConfigDialog::onOKButtonClicked);
    connect(form->generalSetServerDefaultButton, &QPushButton::clicked, this,
            &ServerConfigDialog::onDefaultButtonClicked);
    // Cancel is a plain close: UIConfig is written only by the OK and default handlers, so typed
    // edits are dropped.
    connect(form->generalSetServerCancelButton, &QPushButton::clicked, this, &QDialog::close);

    for (QWidget *box : {form->widget_2, form->widget_4, form->widget_5}) {
        // The two callbacks swap the box's frame between blue and grey. They copy the box pointer
        // because the loop variable is gone by the time they run. Before that, a box has no style
        // sheet of its own.
        box->installEventFilter(new ButtonHoverWatcher(
            box, [box] { box->setStyleSheet(hoverFrame(box, "rgba(56,118,255,1)")); },
            [box] { box->setStyleSheet(hoverFrame(box, "rgba(216,216,216,1)")); }));
    }
}

// Defined at this point because Form is complete here, and destroying the form pointer needs its
// full definition.
ServerConfigDialog::~ServerConfigDialog() = default;

void ServerConfigDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && form) {
        form->retranslateUi();
        setWindowTitle(tr("设置服务器"));
    }
    BaseFramelessDialog::changeEvent(event);
}

void ServerConfigDialog::onOKButtonClicked()
{
    const QString host = form->serverNameEntryLogin->text();
    const QString httpPort = form->httpPortEntryLogin->text();
    const QString httpsPort = form->httpsPortEntryLogin->text();
    // Both refusals return with the dialog open and UIConfig untouched. A valid host with ports
    // "80" and "70000" ends in InvalidPort, since 70000 lies above 65535; a bad host is reported
    // first even when a port is bad as well.
    switch (PreLoginRules::checkServerEntry(host, httpPort, httpsPort)) {
    case PreLoginRules::ServerEntry::InvalidAddress:
        form->error_label->setText(tr("服务器地址输入非法，请输入有效的地址或IP"));
        logMessage("UI", 1, "%s", "ServerConfigDialog::onOKButtonClicked refused the server address");
        return;
    case PreLoginRules::ServerEntry::InvalidPort:
        form->error_label->setText(tr("端口号输入错误"));
        logMessage("UI", 1, "%s", "ServerConfigDialog::onOKButtonClicked refused a port");
        return;
    case PreLoginRules::ServerEntry::Accepted:
        break;
    }
    UIConfig *config = UIConfig::instance();
    // The strings are stored as typed. All three must be in place before updateRestServer runs, so
    // that it cannot meet a new host with an old port.
    config->serverName = host;
    config->httpPort = httpPort;
    config->httpsPort = httpsPort;
    config->updateRestServer();
    // The dialog leaves through close() and not accept(), so this signal is how a listener learns
    // that new settings were applied.
    emit sigOKButtonClicked();
    close();
}

// Takes effect at once, with no OK press. The cloud's values go to UIConfig first and the fields
// are filled from there, so both hold the same text. The signal is the one OK emits, so by itself
// it does not tell a listener which button was used.
void ServerConfigDialog::onDefaultButtonClicked()
{
    OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    UIConfig *config = UIConfig::instance();
    config->serverName = cloud->value(QStringLiteral("host"));
    config->httpPort = cloud->value(QStringLiteral("httpPort"));
    config->httpsPort = cloud->value(QStringLiteral("httpsPort"));
    form->serverNameEntryLogin->setText(config->serverName);
    form->httpPortEntryLogin->setText(config->httpPort);
    form->httpsPortEntryLogin->setText(config->httpsPort);
    config->updateRestServer();
    emit sigOKButtonClicked();
    close();
}
