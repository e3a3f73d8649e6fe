/*
 * Builds one fixed-size window and recasts it for each stage of an update. setUpgradeType is the
 * hub: it stores the type, sets the texts, swaps the button row for the progress bar and rewires
 * the primary button through m_okAction. A click that asks for the upgrade or closes the window
 * leaves as a signal carrying the stored type, while postponing is noted in the DialogContext.
 * Percent values reach the bar through updateProgress, and showing the dialog or changing its type
 * sets the bar back to zero.
 */
#include "upgradedialog.h"

#include "dialogcontext.h"
#include "dialogsresources.h"
#include "login_upgrade_manager.h"

#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovthemeconfig.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextMargin = 32;
constexpr int kSmallestTitlePoints = 12;

QLabel *sizedLabel(QWidget *parent, const char *name, int height, int pointSize, bool bold)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(height);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QPushButton *dialogButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(104, 36);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

UpgradeDialog::UpgradeDialog(DialogContext *controller, QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("UpgradeDialog"));
    setWindowTitle(tr("检查升级"));
    // setTitleText works out its room from width(), here 448 - 2 × 32 = 384 pixels, so the size
    // has to be set before the first title is.
    setFixedSize(448, 200);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setMinimumSize(448, 200);
    grid->addWidget(trueWidget, 0, 0);
    auto *column = new QVBoxLayout(trueWidget);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *title = new QWidget(trueWidget);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setSpacing(5);
    titleRow->setContentsMargins(5, 0, 0, 0);
    titleRow->addStretch(1);
    m_close = ImageButton::titleButton(title, "bt_close", tr("关闭"));
    m_close->setFocusPolicy(Qt::NoFocus);
    m_close->setIconSize(QSize(46, 32));
    titleRow->addWidget(m_close);
    column->addWidget(title);

    auto *body = new QWidget(trueWidget);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setSpacing(8);
    bodyColumn->setContentsMargins(kTextMargin, 0, kTextMargin, 0);
    m_title = sizedLabel(body, "lb_title", 26, 22, true);
    m_title->setWordWrap(false);
    m_version = sizedLabel(body, "lb_version", 20, 12, false);
    bodyColumn->addWidget(m_title);
    bodyColumn->addWidget(m_version);
    auto *lower = new QWidget(body);
    lower->setObjectName(QStringLiteral("widget_2"));
    // The fixed height keeps the labels above in place when setUpgradeType swaps the buttons for
    // the bar.
    lower->setFixedHeight(56);
    auto *lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setSpacing(0);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    m_progress = new QProgressBar(lower);
    m_progress->setObjectName(QStringLiteral("downloadProgressBar"));
    m_progress->setMinimumSize(383, 8);
    m_progress->setFixedHeight(8);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFormat(QStringLiteral("%p%"));
    lowerColumn->addWidget(m_progress);
    m_buttons = new QWidget(lower);
    m_buttons->setObjectName(QStringLiteral("btWidget"));
    m_buttons->setMinimumHeight(36);
    auto *buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setSpacing(12);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch(1);
    m_cancel = dialogButton(m_buttons, "bt_cancel");
    m_ok = dialogButton(m_buttons, "bt_ok");
    buttonRow->addWidget(m_cancel);
    buttonRow->addWidget(m_ok);
    lowerColumn->addWidget(m_buttons);
    bodyColumn->addWidget(lower);
    column->addWidget(body, 1);

    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(DialogsResources::upgradeStyleSheet))));
    setFramelessAttribute(OvFL::DisableEffectTitleBar);
    setTitleBar(title);
    const bool composed = testFramelessAttribute(OvFL::Effect);
    m_close->setProperty("compose", composed);
    trueWidget->setProperty("compose", composed);
    // These two connections last as long as the dialog; the primary button gets its own in
    // setUpgradeType, type by type.
    connect(m_cancel, &QPushButton::clicked, this, &UpgradeDialog::laterAction);
    connect(m_close, &QPushButton::clicked, this, &UpgradeDialog::closeUpgrade);
    // Has to come last: it touches the labels, buttons and bar made above, and it measures the
    // title with the style sheet already applied.
    setUpgradeType(UpgradeDialogTypeNewVersion, QString());
}

void UpgradeDialog::setUpgradeType(UpgradeDialogType type, const QString &version)
{
    m_type = type;
    m_buttons->show();
    m_progress->setValue(0);
    m_progress->hide();
    const QString shownVersion = version.isEmpty() ? userDefineVersion() : version;
    m_version->setText(tr("版本号：") + shownVersion);
    m_cancel->show();
    // Without this the primary button would keep the actions of earlier types and one click would
    // run them all. On the first call the handle is still empty and disconnect just returns false.
    disconnect(m_okAction);
    switch (type) {
    case UpgradeDialogTypeLatest:
        setTitleText(tr("您的应用已是新版本"));
        m_cancel->hide();
        m_ok->setText(tr("确定"));
        m_okAction = connect(m_ok, &QPushButton::clicked, this, &QDialog::reject);
        break;
    case UpgradeDialogTypeNewVersion:
        setTitleText(tr("检测到新版本"));
        m_cancel->setText(tr("稍后提示"));
        m_ok->setText(tr("立即更新"));
        // The slot reads m_type at the click, so the types that share it are told apart by the
        // signal's argument.
        m_okAction = connect(m_ok, &QPushButton::clicked, this, &UpgradeDialog::onUpgradeClickAction);
        break;
    case UpgradeDialogTypeTooOld:
        setTitleText(tr("您当前版本过低，请安装新版本"));
        m_ok->setText(tr("立即更新"));
        m_okAction = connect(m_ok, &QPushButton::clicked, this, &UpgradeDialog::onUpgradeClickAction);
        break;
    case UpgradeDialogTypeDownLoading:
        setTitleText(tr("下载中..."));
        // With the whole row hidden the primary button needs no action, so m_okAction stays
        // disconnected.
        m_buttons->hide();
        m_progress->show();
        break;
    case UpgradeDialogTypeDownLoaded:
        setTitleText(tr("下载完成"));
        m_cancel->hide();
        m_ok->setText(tr("确定"));
        m_okAction = connect(m_ok, &QPushButton::clicked, this, &UpgradeDialog::onUpgradeClickAction);
        break;
    case UpgradeDialogTypeDownLoadFailed:
        setTitleText(tr("下载失败"));
        m_cancel->setText(tr("重试"));
        m_cancel->hide();
        m_ok->setText(tr("知道了"));
        m_okAction = connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
        break;
    default:
        break;
    }
    // Comes after the switch so that it overrides the show() above for whichever type was set.
    if (login_upgrade_manager::instance()->isForcePending())
        m_cancel->hide();
}

void UpgradeDialog::setTitleText(const QString &text)
{
    m_title->setText(text);
    // The English titles are wider than the row: the title's size steps down until it fits.
    m_title->setStyleSheet(QString());
    m_title->ensurePolished();
    // With its own style sheet cleared, the label is back at its full size; otherwise a short
    // title after a long one would start from the shrunken size.
    QFont font = m_title->font();
    const int room = width() - 2 * kTextMargin;
    // Stops at 12 points even if the text is still too wide. A font sized in pixels reports a
    // point size of -1, so it is neither stepped down nor given a sheet below.
    while (font.pointSize() > kSmallestTitlePoints && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPointSize(font.pointSize() - 1);
    if (font.pointSize() != m_title->font().pointSize())
        m_title->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(font.pointSize()));
}

void UpgradeDialog::updateProgress(int percent)
{
    // A percent that arrives while the dialog is hidden is dropped; after a show the bar stands at
    // 0 until the next one.
    if (isVisible())
        m_progress->setValue(percent);
}

void UpgradeDialog::laterAction()
{
    logMessage("UI", 2, "Upgrade: %s ", "UpgradeDialog::laterAction");
    reject();
    m_controller->setHideUpdateDialog(true);
}

void UpgradeDialog::onUpgradeClickAction()
{
    m_progress->setValue(0);
    emit sgUpgradeClick(m_type);
}

void UpgradeDialog::closeUpgrade()
{
    // setUpgradeType overwrites m_type, so the type is kept first for the signal. This method does
    // not hide the dialog itself.
    const UpgradeDialogType closed = m_type;
    setUpgradeType(UpgradeDialogTypeNewVersion, QString());
    emit sgCloseUpgrade(closed);
}

void UpgradeDialog::showEvent(QShowEvent *event)
{
    m_progress->setValue(0);
    BaseFramelessDialog::showEvent(event);
}

void UpgradeDialog::hideEvent(QHideEvent *event)
{
    logMessage("UI", 2, "Upgrade: %s", "UpgradeDialog::hideEvent");
    BaseFramelessDialog::hideEvent(event);
}
