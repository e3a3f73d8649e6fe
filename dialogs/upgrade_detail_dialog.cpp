/*
 * One prompt window serves the stages of an upgrade: offer, download, finished, failed and forced.
 * The constructor builds the widgets once, and setUpgradeType then switches titles, button texts
 * and visibility for the stage and stores it in m_type. The button handlers do no upgrade work of
 * their own: they update the shared controller and emit a signal carrying m_type, from which the
 * receiver tells what the click meant. Download progress arrives through onDownloadPercent. A
 * forced upgrade changes two paths: the later button stays hidden, and closing goes to the
 * controller instead of a signal.
 */
#include "upgrade_detail_dialog.h"

#include "dialogcontext.h"
#include "dialogsresources.h"
#include "login_upgrade_manager.h"

#include <cachekeys.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcache.h>
#include <ovthemeconfig.h>
#include <svglabel.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
QPushButton *promptButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(104, 36);
    // Without focus the button cannot be reached with the Tab key, and a click does not move the
    // keyboard focus to it.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *promptLabel(QWidget *parent, const char *name, int height, int pointSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedHeight(height);
    // The label's own font is copied and only its size changed, so family and weight stay as
    // inherited.
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}
} // namespace

// The controller is kept as a plain pointer and used by the button handlers without a null check,
// so it must be valid whenever a button can be clicked.
upgrade_detail_dialog::upgrade_detail_dialog(DialogContext *controller, QWidget *parent)
    : BaseFramelessDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("upgrade_detail_dialog"));
    setFixedSize(446, 355);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setFixedSize(446, 355);
    outer->addWidget(trueWidget);
    auto *column = new QVBoxLayout(trueWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *titleWidget = new QWidget(trueWidget);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    titleWidget->setFixedSize(446, 32);
    auto *titleRow = new QHBoxLayout(titleWidget);
    titleRow->setContentsMargins(5, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addStretch(1);
    m_close = ImageButton::titleButton(titleWidget, "bt_close", tr("关闭"));
    m_close->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(m_close);
    column->addWidget(titleWidget);

    auto *infoWidget = new QWidget(trueWidget);
    infoWidget->setObjectName(QStringLiteral("infoWidget"));
    infoWidget->setMinimumSize(446, 232);
    auto *infoLayout = new QVBoxLayout(infoWidget);
    infoLayout->setContentsMargins(32, 0, 32, 0);
    infoLayout->setSpacing(0);
    auto *contentWidget = new QWidget(infoWidget);
    contentWidget->setObjectName(QStringLiteral("contentWidget"));
    auto *content = new QVBoxLayout(contentWidget);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    m_title = promptLabel(contentWidget, "lb_title", 31, 18);
    content->addWidget(m_title);
    content->addSpacing(4);
    m_version = promptLabel(contentWidget, "lb_version", 20, 12);
    content->addWidget(m_version);
    content->addSpacing(12);
    m_separator = new QWidget(contentWidget);
    m_separator->setObjectName(QStringLiteral("horizontalSlider"));
    m_separator->setFixedHeight(1);
    m_separator->setStyleSheet(QStringLiteral("background-color: rgb(235, 235, 235);"));
    content->addWidget(m_separator);
    content->addSpacing(12);
    m_notes = new QTextEdit(contentWidget);
    m_notes->setObjectName(QStringLiteral("pl_note"));
    m_notes->setReadOnly(true);
    m_notes->setUndoRedoEnabled(false);
    m_notes->setAcceptRichText(true);
    content->addWidget(m_notes, 1);
    // Without the notes the texts stay at the top.
    content->addStretch(0);
    infoLayout->addWidget(contentWidget);
    column->addWidget(infoWidget, 1);

    auto *btnWidget = new QWidget(trueWidget);
    btnWidget->setObjectName(QStringLiteral("btnWidget"));
    btnWidget->setFixedSize(446, 63);
    // The progress bar and the buttons share the row; the bar keeps its place while the buttons show.
    auto *btnLayout = new QHBoxLayout(btnWidget);
    btnLayout->setContentsMargins(32, 0, 32, 0);
    btnLayout->setSpacing(0);
    m_progressRow = new QWidget(btnWidget);
    m_progressRow->setObjectName(QStringLiteral("dlWidget"));
    m_progressRow->setMinimumHeight(63);
    auto *progressLayout = new QVBoxLayout(m_progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 22);
    progressLayout->addStretch(1);
    m_progress = new QProgressBar(m_progressRow);
    m_progress->setObjectName(QStringLiteral("dlProgressBar"));
    m_progress->setFixedHeight(6);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    progressLayout->addWidget(m_progress);
    // The stretch of 1 gives the bar the width the buttons do not need, and the whole row once
    // they are hidden during a download.
    btnLayout->addWidget(m_progressRow, 1);
    m_buttons = new QWidget(btnWidget);
    m_buttons->setObjectName(QStringLiteral("upgradeBtnWidget"));
    m_buttons->setFixedHeight(63);
    auto *buttonRow = new QHBoxLayout(m_buttons);
    buttonRow->setContentsMargins(0, 0, 0, 22);
    buttonRow->setSpacing(10);
    buttonRow->addStretch(1);
    m_later = promptButton(m_buttons, "bt_later");
    m_ok = promptButton(m_buttons, "bt_ok");
    buttonRow->addWidget(m_later);
    buttonRow->addWidget(m_ok);
    btnLayout->addWidget(m_buttons);
    column->addWidget(btnWidget);

    // The texts go into widgets created above, so this call has to follow their construction.
    retranslateUi();
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(DialogsResources::detailUpgradeStyleSheet))));
    setTitleBar(titleWidget);
    connect(m_close, &QPushButton::clicked, this, &upgrade_detail_dialog::btCloseAction);
    connect(m_ok, &QPushButton::clicked, this, &upgrade_detail_dialog::btOKClickAction);
    connect(m_later, &QPushButton::clicked, this, &upgrade_detail_dialog::btLaterClickAction);
    // Puts the window into a defined stage before its first use; the version and notes stay empty
    // until the caller sets the real ones.
    setUpgradeType(UpgradeDialogTypeNewVersion, QString(), QString());
    // A hidden widget normally gives up its layout space. Retaining it keeps the buttons at the
    // right edge when the bar is hidden.
    QSizePolicy keepPlace = m_progressRow->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_progressRow->setSizePolicy(keepPlace);
    const bool composed = testFramelessAttribute(OvFL::Effect);
    m_close->setProperty("compose", composed);
    // Without a compositor a translucent margin shows black.
    if (composed)
        setAttribute(Qt::WA_TranslucentBackground);

    auto *background = new SvgLabel(this);
    background->setIcon(QString::fromLatin1(DialogsResources::detailUpgradeBackground), false);
    background->setStyleSheet(QStringLiteral("QLabel{border-radius:4px;}"));
    background->setScaledContents(true);
    // width() and height() already hold the fixed size here, so the picture is 438 by 348, leaving
    // 4 pixels at the left, top and right and 3 at the bottom.
    background->setGeometry(4, 4, width() - 8, height() - 7);
    // The label is created last and would otherwise cover the content; lowering it puts it behind
    // trueWidget.
    background->lower();
    // This replaces the interaction flags that setReadOnly left, so the notes can be neither
    // selected nor edited.
    m_notes->setTextInteractionFlags(Qt::NoTextInteraction);
}

// Splits first and escapes each line afterwards, so the added tags survive while those in the note
// do not: "a\n<b>" becomes <a>a</a><br/><a>&lt;b&gt;</a><br/>. Blank lines are kept as empty rows.
// An empty note gives an empty string, which clears the notes field.
QString upgrade_detail_dialog::notesHtml(const QString &note)
{
    if (note.isEmpty())
        return QString();
    QString html =
        QStringLiteral("<html><head/><body style='color:#E6141E31; font-size:14px; font-weight:400; "
                       "line-height:24px;'>");
    // The notes come from the server: each line is text, never markup.
    for (const QString &line : note.split(QLatin1Char('\n')))
        html += QStringLiteral("<a>%1</a><br/>").arg(line.toHtmlEscaped());
    html += QStringLiteral("</body></html>");
    return html;
}

// Can be called repeatedly on the same window. It first shows everything but the progress row, so
// nothing hidden by an earlier stage stays hidden, and the switch then hides only what the new
// stage does not want. An empty note empties the field.
void upgrade_detail_dialog::setUpgradeType(UpgradeDialogType type, const QString &version,
                                           const QString &note)
{
    m_separator->show();
    m_notes->show();
    m_type = type;
    m_progressRow->hide();
    m_later->show();
    m_ok->show();
    m_notes->setHtml(notesHtml(note));
    m_version->setText(tr("版本号：") + version);
    // Kept without the label prefix, because btLaterClickAction stores the bare version in the
    // cache.
    m_versionText = version;
    m_buttons->show();
    switch (type) {
    case UpgradeDialogTypeNewVersion:
        m_title->setText(tr("新版本"));
        m_later->setText(tr("稍后提示"));
        m_ok->setText(tr("立即更新"));
        break;
    case UpgradeDialogTypeDownLoading:
        m_title->setText(tr("下载中..."));
        m_progressRow->show();
        m_buttons->hide();
        break;
    case UpgradeDialogTypeDownLoaded:
        m_title->setText(tr("下载完成"));
        break;
    // Here m_later means retry and m_ok only acknowledges, so a receiver must read the button
    // together with the type.
    case UpgradeDialogTypeDownLoadFailed:
        m_title->setText(tr("下载失败"));
        m_later->setText(tr("重试"));
        m_ok->setText(tr("知道了"));
        m_separator->hide();
        m_notes->hide();
        break;
    // The roles are swapped against the new-version stage: m_ok postpones, while m_later ignores
    // this version.
    case UpgradeDialogTypeDetail:
        m_title->setText(QStringLiteral("检测到新版本，请下载更新"));
        m_later->setText(QStringLiteral("忽略本次升级"));
        m_ok->setText(tr("稍后提示"));
        break;
    case UpgradeDialogTypeForceDetail:
        m_title->setText(QStringLiteral("检测到新版本，请下载更新"));
        m_later->setText(QStringLiteral("忽略本次升级"));
        m_later->hide();
        // A forced update is downloaded from here; closing the prompt ends the client.
        m_ok->setText(tr("立即更新"));
        break;
    default:
        break;
    }
    // A forced update cannot be put off, whatever it shows next.
    if (login_upgrade_manager::instance()->isForcePending())
        m_later->hide();
}

// Values that arrive while the window is hidden are dropped, so the bar keeps its last position
// until the next one. The bar has its default range of 0 to 100, and QProgressBar ignores values
// outside it.
void upgrade_detail_dialog::onDownloadPercent(int value)
{
    if (isVisible())
        m_progress->setValue(value);
}

// The bar is reset and the controller updated before the signal goes out, so directly connected
// slots already see the new state and a download started by one begins at zero.
void upgrade_detail_dialog::btOKClickAction()
{
    m_progress->setValue(0);
    m_controller->setHideUpdateDialog(true);
    logMessage("UI", 2, "Upgrade: %s type:%d", "upgrade_detail_dialog::btOKClickAction", int(m_type));
    emit sgOKClickAction(m_type);
}

// The same button means postpone, retry or ignore depending on m_type. The cache entry is written
// before the signal, so a directly connected slot can already find the ignored version there.
void upgrade_detail_dialog::btLaterClickAction()
{
    // Only ignoring remembers the version; a retry or a postponement does not.
    if (m_type == UpgradeDialogTypeDetail)
        OvCache::instance()->set(m_versionText, cacheKeyIgnoreThisEdition());
    logMessage("UI", 2, "Upgrade: %s type:%d", "upgrade_detail_dialog::btLaterClickAction", int(m_type));
    m_controller->setHideUpdateDialog(true);
    emit sgLaterClickAction(m_type);
}

// Under a forced upgrade the controller takes over and no close signal is emitted. Otherwise the
// receiver gets the current type, and the bar is cleared for the next showing. Unlike the other
// two buttons, this one leaves the controller's hide flag untouched.
void upgrade_detail_dialog::btCloseAction()
{
    if (m_controller->isForceUpgrade()) {
        m_controller->quitForcedUpgrade();
        return;
    }
    emit sgCloseClickAction(m_type);
    m_progress->setValue(0);
}

void upgrade_detail_dialog::retranslateUi()
{
    setWindowTitle(tr("检查升级"));
    m_title->setText(tr("新版本"));
    m_version->setText(tr("版本号"));
    m_later->setText(tr("稍后提示"));
    m_ok->setText(tr("立即更新"));
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// the base class, which needs it for its own handling.
void upgrade_detail_dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}
