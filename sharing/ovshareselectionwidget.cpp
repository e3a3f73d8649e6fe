/*
 * Builds the picker's window by hand, keeps the list of sources and turns the user's choice into a
 * share request. reloadData gathers the sources into m_sources, and refreshPage lays the slice
 * that m_page selects over twelve cells that are made once and reused for each page. A cell's
 * selectedSource signal lands in onSourceSelected, which records m_selection; the share button and
 * a double click then go through checkPCMFormat to continueShare, which emits onShareClick. The
 * option boxes feed m_options through setOption. Slots are bound by object name, so the names
 * given in buildForm are part of the wiring.
 */
#include "ovshareselectionwidget.h"

#include "ovshareselectioncell.h"
#include "ovshareselectionpresenter.h"
#include "ovshareselectionwidgetdatasource.h"
#include "sharesources.h"

#include <applanguage.h>
#include <basetitlebar.h>
#include <logging.h>
#include <modalrun.h>
#include <ovdialog.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// kColumns times kRows must equal pageSize, 4 * 3 = 12: buildForm makes pageSize cells, while
// refreshPage walks rows times columns and steps through the list by pageSize.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kRefreshDelayMs = 100;
constexpr int kScreenAddedDelayMs = 2500;
constexpr int kPreviousRevealMs = 100;

// The same bits come in from shareOptions() and go out through onShareOptionChanged, so a value
// cannot be changed here alone.
constexpr int OptionAudio = 1;
constexpr int OptionFluent = 2;
constexpr int OptionForbid = 4;
constexpr int OptionHideWindow = 8;

bool isEnglish()
{
    return currentAppLanguage() == QLatin1String("en_US");
}

// Without a primary screen the name is empty, so callers can compare names without a null check.
QString primaryScreenName()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    return primary ? primary->name() : QString();
}

// Row and column within the page, so index 6 gives shareItem1_2. The cells get their names here
// and are found again by them.
QString cellName(int index)
{
    return QStringLiteral("shareItem%1_%2").arg(index / kColumns).arg(index % kColumns);
}

// The name ties the box to its slot: connectSlotsByName joins checkBox_audio to
// on_checkBox_audio_stateChanged. Renaming one without the other cuts the link.
SvgCheckBox *optionBox(QWidget *parent, const char *name, const QString &text, int minimumWidth)
{
    auto *box = new SvgCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setText(text);
    box->setMinimumWidth(minimumWidth);
    box->setIconSize(QSize(16, 16));
    box->setChecked(false);
    return box;
}

// As with the boxes, the name binds the button to its slot, nextBtn to on_nextBtn_clicked for
// example.
QPushButton *fixedButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(104, 36);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// dataSource must outlive the picker and be ready to answer at once: refreshOptions and reloadData
// call it, with no null check, before the constructor returns.
OvShareSelectionWidget::OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource,
                                               bool hideAnnotationOption)
    : BaseFramelessWidget(parent)
    , m_dataSource(dataSource)
    , m_screenTimer(new QTimer(this))
{
    buildForm();
    setWindowTitle(QString());
    m_titleBar->setTitle(tr("选择共享内容"));
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/share/style_share_selection.qss"))));
    setTitleBarColor(Qt::transparent);
    m_titleBar->setActionVisible(BaseTitleBar::Minimized, false);
    m_titleBar->setActionVisible(BaseTitleBar::Maximized, false);
    m_titleBar->setComposite(testFramelessAttribute(OvFL::Effect));
    m_fluent->hide();
    // Only the view changes: refreshOptions still checks a hidden box, and its bit still counts in
    // m_options.
    m_forbid->setHidden(hideAnnotationOption);
    m_previous->hide();
    m_next->hide();
    m_screenTimer->setSingleShot(true);
    m_screenTimer->setInterval(kScreenAddedDelayMs);
    connect(m_screenTimer, &QTimer::timeout, this, &OvShareSelectionWidget::onScreenTimer);
    // Has to come after buildForm, which creates and names the children, and before
    // refreshOptions, whose setChecked calls must already reach the stateChanged slots for
    // m_options to pick up the meeting's bits.
    QMetaObject::connectSlotsByName(this);
    refreshOptions();
    resize(916, 656);
    // The first paint shows every tile in its place, and the screens' pictures are taken before the picker
    // covers them.
    reloadData();
}

// The timers are children and would go anyway, but the two dialogs are deleted by hand. Their
// QPointers are null once a dialog is gone, and deleting null does nothing.
OvShareSelectionWidget::~OvShareSelectionWidget()
{
    if (m_refreshTimer)
        m_refreshTimer->stop();
    m_screenTimer->stop();
    if (m_replaceDialog) {
        m_replaceDialog->close();
        delete m_replaceDialog;
    }
    delete m_monoDialog;
}

void OvShareSelectionWidget::buildForm()
{
    setObjectName(QStringLiteral("OvShareSelectionWidget"));
    setMinimumSize(916, 656);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Button, Qt::white);
    setPalette(white);

    auto *root = new QVBoxLayout(this);
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    m_titleBar = new BaseTitleBar(this);
    m_titleBar->setObjectName(QStringLiteral("titleWidget"));
    m_titleBar->setFixedHeight(32);
    root->addWidget(m_titleBar);
    setTitleBar(m_titleBar, false);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("contentWidget"));
    m_content->setMinimumSize(916, 502);
    auto *grid = new QGridLayout(m_content);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(16);
    grid->setContentsMargins(32, 16, 32, 16);
    // Packs the tiles to the top left, so a page that is only partly filled does not spread them
    // over the whole area.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int index = 0; index < pageSize; ++index) {
        auto *cell = new OvShareSelectionCell(m_content);
        cell->setObjectName(cellName(index));
        // Cells stay hidden until refreshPage has a source for them.
        cell->hide();
        grid->addWidget(cell, index / kColumns, index % kColumns, Qt::AlignLeft | Qt::AlignTop);
    }
    root->addWidget(m_content);

    auto *pager = new QWidget(this);
    pager->setObjectName(QStringLiteral("widget"));
    pager->setMinimumSize(916, 62);
    auto *pagerLayout = new QHBoxLayout(pager);
    pagerLayout->setObjectName(QStringLiteral("horizontalLayout_5"));
    pagerLayout->setSpacing(20);
    pagerLayout->setContentsMargins(0, 0, 0, 0);
    pagerLayout->addStretch();
    m_previous = fixedButton(pager, "previousBtn", tr("上一页"));
    m_next = fixedButton(pager, "nextBtn", tr("下一页"));
    pagerLayout->addWidget(m_previous);
    pagerLayout->addWidget(m_next);
    pagerLayout->addStretch();
    root->addWidget(pager);

    auto *separator = new QWidget(this);
    separator->setObjectName(QStringLiteral("separator"));
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedHeight(1);
    root->addWidget(separator);

    auto *optionWidget = new QWidget(this);
    optionWidget->setObjectName(QStringLiteral("optionWidget"));
    optionWidget->setMinimumHeight(60);
    auto *optionLayout = new QHBoxLayout(optionWidget);
    optionLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    optionLayout->setSpacing(20);
    optionLayout->setContentsMargins(23, 0, 0, 0);
    auto *boxes = new QWidget(optionWidget);
    boxes->setObjectName(QStringLiteral("checkBoxWidget"));
    auto *boxLayout = new QHBoxLayout(boxes);
    boxLayout->setObjectName(QStringLiteral("horizontalLayout"));
    boxLayout->setSpacing(isEnglish() ? 12 : 20);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_audio = optionBox(boxes, "checkBox_audio", tr("共享时采集电脑声音"), 127);
    m_forbid = optionBox(boxes, "checkBox_forbid", tr("共享内容时禁止他人批注"), 151);
    m_hideWin = optionBox(boxes, "checkBox_hideWin", tr("隐藏视频小窗口"), 103);
    m_fluent = optionBox(boxes, "checkBox_fluent", tr("优先保障共享视频流畅度"), 151);
    for (SvgCheckBox *box : {m_audio, m_forbid, m_hideWin, m_fluent})
        boxLayout->addWidget(box);
    optionLayout->addWidget(boxes);
    optionLayout->addStretch();
    auto *buttons = new QWidget(optionWidget);
    buttons->setObjectName(QStringLiteral("btns"));
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->setSpacing(0);
    buttonLayout->setContentsMargins(0, 0, 23, 0);
    // No member keeps this button; its name alone connects it to on_shareButton_clicked.
    buttonLayout->addWidget(fixedButton(buttons, "shareButton", tr("开始共享")));
    optionLayout->addWidget(buttons);
    root->addWidget(optionWidget);
}

void OvShareSelectionWidget::setCurrentShareState(int state)
{
    // Bits above the low byte are ignored: 0x100 leaves screens and windows listed, 0x101 drops
    // them. The list itself follows with the delayed reload.
    m_whiteboardOnly = (state & 0xff) != 0;
    scheduleRefresh();
}

void OvShareSelectionWidget::scheduleRefresh()
{
    if (!m_refreshTimer) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setSingleShot(true);
        connect(m_refreshTimer, &QTimer::timeout, this, &OvShareSelectionWidget::reloadData);
    }
    // Each call starts the wait afresh, so a burst of calls ends in a single reload.
    m_refreshTimer->stop();
    m_refreshTimer->start(kRefreshDelayMs);
}

// A box whose state really changes here emits stateChanged and so passes through setOption, which
// means that a refresh can also emit onShareOptionChanged. Boxes that already agree stay silent.
void OvShareSelectionWidget::refreshOptions()
{
    // The smoothness bit is masked out, so its hidden box stays unchecked whatever the meeting
    // says: 7 becomes 5, which checks sound and annotation only.
    const int options = m_dataSource->shareOptions() & ~OptionFluent;
    logMessage("UI", 2, "track audio capture value, fresh option value:%d", options);
    m_audio->setChecked(options & OptionAudio);
    m_fluent->setChecked(options & OptionFluent);
    m_forbid->setChecked(options & OptionForbid);
    m_hideWin->setChecked(options & OptionHideWindow);
}

// Rebuilds the whole list in a fixed order, screens, then the data source's tiles, then windows,
// and afterwards brings the selection, the page and an open replace question back in line with it.
void OvShareSelectionWidget::reloadData()
{
    m_sources.clear();
    if (!m_whiteboardOnly) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const QString primary = primaryScreenName();
        for (int i = 0; i < screens.size(); ++i) {
            ShareSource screen;
            screen.type = ShareSourceType::Monitor;
            screen.name = screens.at(i)->name();
            screen.icon = QStringLiteral(":/res/meeting/share_monitor.png");
            screen.title = screen.name == primary ? tr("当前屏幕") : tr("共享屏幕%1").arg(i == 0 ? 1 : i);
            m_sources.append(screen);
        }
    }
    m_sources += m_dataSource->extraSources();
    if (!m_whiteboardOnly) {
        QVector<ShareSource> windows;
        listShareableWindows(windows);
        m_sources += windows;
    }
    // A choice no longer offered is no choice: the first tile is chosen instead.
    const bool stillOffered = std::any_of(m_sources.cbegin(), m_sources.cend(), [this](const ShareSource &s) {
        // A window is recognised by its id, so a changed title does not lose the choice; other
        // sources are recognised by type and name. An empty selection becomes an empty selection
        // again, which is harmless.
        return s.type == m_selection.type &&
               (s.type == ShareSourceType::AppWindow ? s.windowId == m_selection.windowId
                                                     : s.name == m_selection.name);
    });
    if (!stillOffered)
        m_selection = ShareSource();
    // Steps back when the list has shrunk to end before this page: on page 2 with 24 sources, 24
    // >= 24 moves to page 1, while a 25th source would keep page 2. It must run before
    // refreshPage, which uses m_page as it stands.
    if (m_page > 0 && m_page * pageSize >= m_sources.size())
        --m_page;
    refreshPage();
    if (m_sources.isEmpty()) {
        hide();
        return;
    }
    if (m_replaceDialog && m_replaceDialog->isVisible()) {
        const bool whiteboardLeft =
            std::any_of(m_sources.cbegin(), m_sources.cend(),
                        [](const ShareSource &s) { return s.type == ShareSourceType::Whiteboard; });
        const bool otherLeft = std::any_of(m_sources.cbegin(), m_sources.cend(), [](const ShareSource &s) {
            return s.type != ShareSourceType::Whiteboard;
        });
        // The replace question is withdrawn once its subject is gone: nothing is selected, the
        // whiteboard is selected but no longer offered, or something else is selected and only the
        // whiteboard remains.
        const bool whiteboard = m_selection.type == ShareSourceType::Whiteboard;
        if (m_selection.type == ShareSourceType::None || (whiteboard && !whiteboardLeft) ||
            (!whiteboard && !otherLeft))
            m_replaceDialog->hide();
    }
}

// Looks in the grid position first and falls back to the cell's name. The result can be null, so
// callers have to check it.
OvShareSelectionCell *OvShareSelectionWidget::cellAt(int slot) const
{
    auto *grid = static_cast<QGridLayout *>(m_content->layout());
    if (QLayoutItem *item = grid->itemAtPosition(slot / kColumns, slot % kColumns)) {
        if (auto *cell = qobject_cast<OvShareSelectionCell *>(item->widget()))
            return cell;
    }
    return m_content->findChild<OvShareSelectionCell *>(cellName(slot));
}

void OvShareSelectionWidget::refreshPage()
{
    const int count = m_sources.size();
    const bool hasPrevious = m_page > 0;
    // With 30 sources, page 1 ends at 24 and has a next page; page 2 would end at 36 and has none.
    const bool hasNext = m_page * pageSize + pageSize < count;
    // isVisibleTo tells whether the button would show once the window does. isVisible would be
    // false for as long as the window is hidden, as it is during the constructor's reload.
    if (m_previous->isVisibleTo(this) != hasPrevious) {
        if (hasNext) {
            m_previous->setVisible(hasPrevious);
        } else {
            // Shown a moment later, so the pager does not jump while the next button goes.
            m_previous->hide();
            if (hasPrevious) {
                // The page is read again when the timer fires, as a reload may have gone back to
                // page 0 meanwhile. Passing this as context drops the call if the picker is
                // destroyed first.
                QTimer::singleShot(kPreviousRevealMs, this, [this] {
                    if (m_page > 0)
                        m_previous->show();
                });
            }
        }
    }
    m_next->setVisible(hasNext);

    auto *grid = static_cast<QGridLayout *>(m_content->layout());
    const QString primary = primaryScreenName();
    for (int slot = 0; slot < kRows * kColumns; ++slot) {
        OvShareSelectionCell *cell = cellAt(slot);
        if (!cell)
            continue;
        grid->setAlignment(cell, Qt::AlignLeft | Qt::AlignTop);
        const int index = m_page * pageSize + slot;
        if (index >= count) {
            // The empty source matters as well as the hiding: onSourceSelected also visits hidden
            // cells, and a source left over from another page could still match there.
            cell->setSource(ShareSource());
            cell->hide();
            continue;
        }
        const ShareSource &source = m_sources.at(index);
        // While the wait begun by onScreenAdded runs, pictures of screens other than the primary
        // are held back; onScreenTimer ends the wait.
        if (m_screenAdded && source.type == ShareSourceType::Monitor && source.name != primary)
            cell->setImageVisible(false);
        cell->setOwner(this);
        cell->setSource(source);
        // The same cells pass here on each refresh, and a plain connect would add another call of
        // the slot every time.
        connect(cell, &OvShareSelectionCell::selectedSource, this, &OvShareSelectionWidget::onSourceSelected,
                Qt::UniqueConnection);
        cell->show();
        // An existing choice may lie on another page, in which case no tile here is checked.
        // Without a choice the first source is taken, and that can happen only while page 0 is on
        // show.
        if (m_selection.type != ShareSourceType::None)
            cell->markIfSelected(m_selection);
        else if (index == 0)
            cell->selectSelf();
    }
}

void OvShareSelectionWidget::on_previousBtn_clicked()
{
    m_page = qMax(0, m_page - 1);
    refreshPage();
}

void OvShareSelectionWidget::on_nextBtn_clicked()
{
    m_page = qMin(m_page + 1, int(m_sources.size()) / pageSize);
    refreshPage();
}

// Records the choice and passes it to the cells, so that the tile checked before returns to
// normal. A double click goes on to share at once.
void OvShareSelectionWidget::onSourceSelected(const ShareSource &source, bool doubleClick)
{
    m_selection = source;
    for (int i = 0; i < m_sources.size(); ++i) {
        // Names exist for slots 0 to 11 only. In a longer list index 12 asks for shareItem3_0,
        // finds nothing and is passed over.
        auto *cell = m_content->findChild<OvShareSelectionCell *>(cellName(i));
        if (!cell)
            continue;
        if (m_selection.type == ShareSourceType::None && i == 0) {
            cell->selectSelf();
            break;
        }
        cell->markIfSelected(m_selection);
    }
    if (doubleClick)
        checkPCMFormat();
}

void OvShareSelectionWidget::on_shareButton_clicked()
{
    // A tile clicked just before counts, though its click has not reported yet.
    for (OvShareSelectionCell *tile : findChildren<OvShareSelectionCell *>())
        tile->reportPendingClick();
    checkPCMFormat();
}

// First of the two gates before sharing. It asks only when computer sound is to be captured and
// the output is mono; 2 channels, or 0 without an engine, go straight on to continueShare.
void OvShareSelectionWidget::checkPCMFormat()
{
    if (m_audio->isChecked()) {
        const int channels = OvShareSelectionPresenter::speakerChannels();
        logMessage("UI", 2, "%s pcmFormat.numChannels = %d", "OvShareSelectionWidget::_checkPCMFormat",
                   channels);
        if (channels == 1) {
            if (!m_monoDialog) {
                m_monoDialog = new OvDialog(0, 0, nullptr);
                m_monoDialog->setFixedHeight(isEnglish() ? 230 : 200);
                m_monoDialog->setSubTitle(tr("建议使用双声道扬声器"));
                m_monoDialog->setMessage(tr("检测到您正在使用单声道扬声器，为保证高保真音频分享，需系统支持双"
                                            "声道播放，否则在同时进行共享时"
                                            "采集电脑声音和语音说话时，可能会产生回声。建议使用支持双声道的扬"
                                            "声器，或者关闭共享时采集电脑"
                                            "声音。"));
                m_monoDialog->addButton(tr("取消"), 0);
                m_monoDialog->addButton(tr("仍要共享"), 1);
            }
            // The modal run processes events, so the dialog or this window may be deleted before
            // it returns. Both are held by QPointer and tested before anything is touched; the
            // members must not be read until self has been checked.
            QPointer<OvDialog> dialog = m_monoDialog;
            QPointer<OvShareSelectionWidget> self = this;
            dialog->moveToCenter(this);
            const int sign = ModalRun::exec(dialog);
            // Any answer, and the close button, end this dialog; it is made anew next time.
            if (dialog) {
                dialog->close();
                dialog->deleteLater();
            }
            // 1 is the value given to the "仍要共享" button above; any other result leaves the picker
            // open and shares nothing.
            if (!self || sign != 1)
                return;
        }
    }
    continueShare();
}

// Second gate: the data source decides whether the user must agree to replacing a running share.
// The picker does not close itself after emitting onShareClick.
void OvShareSelectionWidget::continueShare()
{
    if (m_selection.type == ShareSourceType::None) {
        logMessage("UI", 2, "%s nothing selected", "OvShareSelectionWidget::continueShare");
        return;
    }
    if (!m_dataSource->needsReplaceConfirmation(m_selection)) {
        emit onShareClick(m_selection);
        return;
    }
    // Unlike the mono dialog, this one is closed but not deleted after use, so its texts and
    // buttons are set up only when none exists.
    if (!m_replaceDialog) {
        m_replaceDialog = new OvDialog(0, 0, nullptr);
        m_replaceDialog->setFixedHeight(isEnglish() ? 210 : 190);
        m_replaceDialog->setSubTitle(tr("发起共享"));
        m_replaceDialog->setWrapMessage(true);
        m_replaceDialog->setMessage(tr("他人正在共享，发起新共享将替换他人共享，确定继续共享？"));
        m_replaceDialog->addButton(tr("取消"), 0);
        m_replaceDialog->addButton(tr("确定"), 1);
    }
    QPointer<OvDialog> dialog = m_replaceDialog;
    QPointer<OvShareSelectionWidget> self = this;
    dialog->moveToCenter(this);
    const int sign = ModalRun::exec(dialog);
    if (dialog)
        dialog->close();
    // m_selection is read after the dialog, so a choice altered by a reload in the meantime is the
    // one reported.
    if (self && sign == 1)
        emit onShareClick(m_selection);
}

void OvShareSelectionWidget::onCloseClicked()
{
    emit onCloseClick();
}

void OvShareSelectionWidget::onCloseAction()
{
    onCloseClicked();
}

// Common end of the four option slots: updates one bit, logs, and reports the complete set rather
// than the change. what is used as a printf format and must hold exactly one %d for state.
void OvShareSelectionWidget::setOption(int bit, int state, const char *what)
{
    // Qt reports a checked box as 2, not 1, so state is tested for non-zero and never stored as
    // the bit. With m_options 5, unchecking sound gives 4.
    if (state)
        m_options |= bit;
    else
        m_options &= ~bit;
    logMessage("UI", 2, what, state);
    emit onShareOptionChanged(m_options);
}

void OvShareSelectionWidget::on_checkBox_audio_stateChanged(int state)
{
    setOption(OptionAudio, state, "track audio capture value, selection widget value changed:%d");
}

void OvShareSelectionWidget::on_checkBox_fluent_stateChanged(int state)
{
    setOption(OptionFluent, state, "track audio capture value, fluent value changed:%d");
}

void OvShareSelectionWidget::on_checkBox_forbid_stateChanged(int state)
{
    setOption(OptionForbid, state, "track audio capture value, forbid value changed:%d");
}

void OvShareSelectionWidget::on_checkBox_hideWin_stateChanged(int state)
{
    setOption(OptionHideWindow, state, "track audio capture value, hide value changed:%d");
}

void OvShareSelectionWidget::onScreenChanged(const QScreen *)
{
    // Put off to the next turn of the event loop, so the tiles are refreshed after the handling of
    // the screen change has returned. Only the page is redrawn; the list stays as it is.
    QTimer::singleShot(0, this, &OvShareSelectionWidget::refreshPage);
}

void OvShareSelectionWidget::onScreenAdded(const QScreen *)
{
    m_screenAdded = true;
    // Starting a running timer restarts it, so another screen arriving within the 2.5 seconds
    // extends the wait.
    m_screenTimer->start();
}

void OvShareSelectionWidget::onScreenTimer()
{
    OvShareSelectionCell *second = m_content->findChild<OvShareSelectionCell *>(cellName(1));
    // An unused slot carries an empty source, so this test also turns away a list with a single
    // entry.
    if (!second || second->source().type != ShareSourceType::Monitor)
        return;
    // Cleared so that later refreshes stop hiding the picture that is shown again and retaken
    // here.
    m_screenAdded = false;
    second->setImageVisible(true);
    second->refreshMonitorPicture();
}

// Options and tiles may be out of date after the window was hidden, so both are read again. The
// list of sources is not rebuilt here.
void OvShareSelectionWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    refreshOptions();
    refreshPage();
}

void OvShareSelectionWidget::closeEvent(QCloseEvent *event)
{
    BaseFramelessWidget::closeEvent(event);
    // The replace question is a separate window and is closed explicitly, so that it does not stay
    // behind without the picker.
    if (m_replaceDialog)
        m_replaceDialog->close();
}
