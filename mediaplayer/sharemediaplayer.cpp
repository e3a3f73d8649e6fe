/*
 * Plays local audio and video files for sharing, with a playlist beside the picture and a control
 * bar below. User actions go to the playlist in m_pack or to m_presenter. The pack's signals lead
 * into mediaChange, which probes the new file, switches the view, starts capture and arms the
 * delayed start of sharing. The presenter's events reach onMediaFileEvent, which keeps the play
 * state, duration and buttons current. Table rows, m_items and pack entries share one index, so
 * adding or removing an entry must touch all three. Requests to the surrounding share leave as
 * mediaAction signals.
 */
#include "sharemediaplayer.h"

#include "sharemediaplayerpresenter.h"

#include <logging.h>
#include <mediaplayerformat.h>
#include <ovcontainerwidget.h>
#include <ovplayeraudiobackground.h>
#include <ovplayermediaitem.h>
#include <ovplayermenu.h>
#include <ovresourcemanager.h>
#include <ovthemeconfig.h>
#include <ovvideocell.h>
#include <sharemediapack.h>
#include <uidelay.h>

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Wait between a file's capture start and the start of sharing. The timer restarts with each
// playable file, so skipping quickly through several files starts sharing once, for the last of
// them.
constexpr int kSharingDelayMs = 500;
// Pause between a file reaching its end and the step to the next one.
constexpr int kAdvanceDelayMs = 500;
constexpr int kFoldMs = 100;
// The list's container, the table's column and both ends of the fold animation use this one width,
// so they stay aligned when it changes.
constexpr int kPlaylistWidth = 220;
constexpr int kRowHeight = 36;

// Uses the same two colours as timeChanged: the brighter one for the elapsed time, the dimmer one
// for the total.
const char kZeroTime[] = "<font color = #e5ffffff >00:00/</font><font color = #99ffffff >00:00</font>";

// A button whose picture follows its state: base is the path before "_normal.png".
QString imageButtonStyle(const QString &base, bool withDisabled)
{
    // A single arg() call is enough for the three rules, because it replaces every %1 in the
    // string.
    QString style = QStringLiteral("QPushButton{border:none;border-image:url(%1_normal.png);}"
                                   "QPushButton:hover{border-image:url(%1_hover.png);}"
                                   "QPushButton:pressed{border-image:url(%1_click.png);}")
                        .arg(base);
    // This rule has to come last: among style rules of equal weight the later one wins, so a
    // disabled button shows its own picture even under the pointer.
    if (withDisabled)
        style += QStringLiteral("QPushButton:disabled{border-image:url(%1_disable.png);}").arg(base);
    return style;
}

QPushButton *flatButton(QWidget *parent, const char *name, const QString &text)
{
    // The object name is more than a label here: connectSlotsByName uses it to find the
    // on_<name>_clicked slots, so renaming a button without its slot silently cuts the connection.
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

QWidget *styledWidget(QWidget *parent, const char *name, const char *style = nullptr)
{
    // The background attribute makes the widget draw its style sheet background. Callers write
    // their rules with an #name selector, so that the colour does not spread to child widgets.
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setAttribute(Qt::WA_StyledBackground);
    if (style)
        widget->setStyleSheet(QLatin1String(style));
    return widget;
}

QString titleButtonStyle(const char *name)
{
    // These pictures end in "_over" where imageButtonStyle expects "_hover", so the two helpers
    // cannot be swapped.
    return QStringLiteral("QPushButton{border:none;image:url(:/res/meeting/%1_normal.png);}"
                          "QPushButton:hover{image:url(:/res/meeting/%1_over.png);}"
                          "QPushButton:pressed{image:url(:/res/meeting/%1_click.png);}")
        .arg(QLatin1String(name));
}

} // namespace

// Holds pointers only: the widgets belong to their Qt parents, and deleting the struct frees none
// of them. Its fields have no initial values, so nothing may read one before buildForm has set it.
struct ShareMediaPlayer::Form
{
    QWidget *titleBarContainer;
    QLabel *titleLabel;
    QPushButton *minBtn;
    QPushButton *maxBtn;
    QPushButton *closeBtn;
    QWidget *videoContainer;
    QWidget *playListContainer;
    QLabel *playListInfoLabel;
    QPushButton *addBtn;
    QPushButton *playModeBtn;
    QPushButton *deleteBtn;
    QTableWidget *playListWidget;
    QWidget *videoWidget;
    // Holds either the audio picture or the video cell. takeVideoCell and showMediaType swap them,
    // so that the one in use gets the whole area.
    QHBoxLayout *videoHorizontalLayout;
    OvPlayerAudioBackground *audioBGContainer;
    // Taller than the bar inside it; mouse presses are tested against this height.
    QWidget *timeAxisContainer;
    QWidget *timeAxis;
    // Not in a layout: placeTimeHandle moves it by hand, and its x is what a seek is computed
    // from.
    QWidget *timeKnob;
    QWidget *controlContainer;
    // Not in a layout either: placeTimeLabel sets its position and width.
    QLabel *timeLabel;
    QPushButton *playBtn;
    QPushButton *preBtn;
    QPushButton *nextBtn;
    QPushButton *micBtn;
    QWidget *volumeAxisContainer;
    QWidget *volumeAxis;
    QWidget *volumeSlider;
    // Starts as a child of videoContainer and moves onto the overlay carrier once a video cell is
    // taken.
    QPushButton *foldButton;
};

// A null presenter selects the process-wide one. The initialiser order matters, since buildForm
// asks m_pack for its playback mode.
ShareMediaPlayer::ShareMediaPlayer(bool openedDuringShare, ShareMediaPlayerPresenter *presenter)
    : BaseFramelessWidget(nullptr)
    , m_ui(new Form)
    , m_presenter(presenter ? presenter : ShareMediaPlayerPresenter::forProcess(this))
    , m_openedDuringShare(openedDuringShare)
    , m_pack(new ShareMediaPack(this))
    , m_sharingTimer(new QTimer(this))
{
    // Qt ownership passes to the window, so a presenter handed in by the caller is destroyed with
    // it and must not be deleted elsewhere.
    m_presenter->setParent(this);
    // Registered before buildForm, whose style sheets and icons load their pictures by resource
    // path.
    OvResourceManager::registerResource(QLatin1String(kMediaPlayerBundle));
    buildForm();
    setFramelessAttribute(OvFL::Effect, false);
    setResizeEnable(false);
    // The base class's double-click handling is switched off because mouseDoubleClickEvent gives a
    // double click on the video its own meaning, full screen.
    setDblClickToMax(false);
    setTitleBar(m_ui->titleBarContainer, true);
    // toggleFullScreen repeats this size when it leaves full screen, so both places have to change
    // together.
    setFixedSize(960, 628);
    setWindowTitle(tr("播放"));

    connect(m_presenter, &ShareMediaPlayerPresenter::mediaFileEvent, this,
            &ShareMediaPlayer::onMediaFileEvent);
    connect(m_pack, &ShareMediaPack::mediaListChange, this, &ShareMediaPlayer::mediaListChange);
    connect(m_pack, &ShareMediaPack::mediaAdded, this, &ShareMediaPlayer::mediaAdded);
    connect(m_pack, &ShareMediaPack::mediaChange, this, &ShareMediaPlayer::mediaChange);
    // These four buttons act on press, while the slots connected by name further down act on
    // click, after the release.
    connect(m_ui->preBtn, &QPushButton::pressed, m_pack, &ShareMediaPack::previous);
    connect(m_ui->nextBtn, &QPushButton::pressed, m_pack, &ShareMediaPack::next);
    connect(m_ui->minBtn, &QPushButton::pressed, this, &ShareMediaPlayer::showMinimized);
    connect(m_ui->foldButton, &QPushButton::pressed, this, &ShareMediaPlayer::toggleFold);
    m_sharingTimer->setObjectName(QStringLiteral("sharingTimer"));
    m_sharingTimer->setSingleShot(true);
    m_sharingTimer->setInterval(uiDelayMs(kSharingDelayMs));
    // The type is read when the timer fires, not when it starts, so sharing begins with the type
    // of the file current at that moment, and not at all if it is unplayable.
    connect(m_sharingTimer, &QTimer::timeout, this, [this] {
        if (m_currentType != 0)
            m_presenter->startSharing(m_currentType);
    });
    // Connects the on_..._clicked and on_playListWidget_cellDoubleClicked slots by object name. It
    // has to follow buildForm, because it searches the children that exist at the time of the
    // call.
    QMetaObject::connectSlotsByName(this);
}

ShareMediaPlayer::~ShareMediaPlayer()
{
    // The cell is handed back while it is still a separate object in the layout; left in place, it
    // would be deleted along with the window's children.
    releaseVideoCell();
    OvResourceManager::unregisterResource(QLatin1String(kMediaPlayerBundle));
    // The pack is a child and outlives this destructor body. Without the disconnect, a signal it
    // sends while being destroyed could reach slots that use the form deleted on the next line.
    disconnect(m_pack, nullptr, this, nullptr);
    delete m_ui;
}

void ShareMediaPlayer::buildForm()
{
    setObjectName(QStringLiteral("ShareMediaPlayer"));
    setStyleSheet(QStringLiteral("QMenu{background-color:#2a2e33;font-size:12px;border-radius:3px;}"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Title bar: the file's name centred between a placeholder and the window buttons of the same width.
    m_ui->titleBarContainer =
        styledWidget(this, "titleBarContainer", "#titleBarContainer{background-color: rgb(36, 41, 54);}");
    m_ui->titleBarContainer->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(m_ui->titleBarContainer);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto *placeholder = new QWidget(m_ui->titleBarContainer);
    placeholder->setObjectName(QStringLiteral("titlePlaceholder"));
    // 108 is the width of three window buttons of 36. With equal blocks on both sides the title is
    // centred in the window, not just in the space left over.
    placeholder->setFixedWidth(108);
    titleRow->addWidget(placeholder);
    auto *titlebar = new QWidget(m_ui->titleBarContainer);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    auto *titlebarRow = new QHBoxLayout(titlebar);
    titlebarRow->setContentsMargins(0, 0, 0, 0);
    m_ui->titleLabel = new QLabel(titlebar);
    m_ui->titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_ui->titleLabel->setAlignment(Qt::AlignCenter);
    m_ui->titleLabel->setStyleSheet(QStringLiteral("color:#ffffff;font-size:12px;"));
    titlebarRow->addWidget(m_ui->titleLabel);
    titleRow->addWidget(titlebar, 1);
    auto *actions = new QWidget(m_ui->titleBarContainer);
    actions->setObjectName(QStringLiteral("titleActionContainer"));
    actions->setFixedSize(108, 32);
    auto *actionRow = new QHBoxLayout(actions);
    actionRow->setSpacing(0);
    actionRow->setContentsMargins(0, 0, 0, 0);
    m_ui->minBtn = flatButton(actions, "minBtn", tr("最小化"));
    m_ui->maxBtn = flatButton(actions, "maxBtn", tr("最大化"));
    m_ui->closeBtn = flatButton(actions, "closeBtn", tr("关闭"));
    // The names and the buttons below are paired by index, so both arrays must keep the same
    // order.
    const char *const names[] = {"min", "max", "close"};
    QPushButton *const titleButtons[] = {m_ui->minBtn, m_ui->maxBtn, m_ui->closeBtn};
    for (int i = 0; i < 3; ++i) {
        titleButtons[i]->setFixedSize(36, 32);
        titleButtons[i]->setStyleSheet(titleButtonStyle(names[i]));
        actionRow->addWidget(titleButtons[i]);
    }
    titleRow->addWidget(actions);
    verticalLayout->addWidget(m_ui->titleBarContainer);

    // Video area: the playlist on the left, the video or the audio picture beside it.
    m_ui->videoContainer =
        styledWidget(this, "videoContainer", "#videoContainer{background-color: #000000;}");
    auto *horizontalLayout_9 = new QHBoxLayout(m_ui->videoContainer);
    horizontalLayout_9->setObjectName(QStringLiteral("horizontalLayout_9"));
    horizontalLayout_9->setSpacing(0);
    horizontalLayout_9->setContentsMargins(0, 0, 0, 0);
    m_ui->playListContainer = styledWidget(m_ui->videoContainer, "playListContainer",
                                           "#playListContainer{background-color: #171a1e;}");
    m_ui->playListContainer->setFixedWidth(kPlaylistWidth);
    auto *listColumn = new QVBoxLayout(m_ui->playListContainer);
    listColumn->setSpacing(0);
    listColumn->setContentsMargins(0, 0, 0, 0);
    auto *info = new QWidget(m_ui->playListContainer);
    info->setObjectName(QStringLiteral("playListInfoContainer"));
    info->setFixedHeight(32);
    auto *infoRow = new QHBoxLayout(info);
    infoRow->setContentsMargins(16, 0, 4, 0);
    infoRow->setSpacing(0);
    m_ui->playListInfoLabel = new QLabel(info);
    m_ui->playListInfoLabel->setObjectName(QStringLiteral("playListInfoLabel"));
    m_ui->playListInfoLabel->setStyleSheet(QStringLiteral("font-size:12px;color:#99ffffff;"));
    infoRow->addWidget(m_ui->playListInfoLabel, 1);
    auto *listActions = new QWidget(info);
    listActions->setObjectName(QStringLiteral("playListActionContainer"));
    listActions->setFixedSize(96, 32);
    auto *listActionRow = new QHBoxLayout(listActions);
    listActionRow->setSpacing(16);
    listActionRow->setContentsMargins(8, 8, 8, 8);
    m_ui->addBtn = flatButton(listActions, "addBtn", tr("添加文件"));
    m_ui->playModeBtn = flatButton(listActions, "playModeBtn", tr("播放模式"));
    m_ui->deleteBtn = flatButton(listActions, "deleteBtn", tr("清空列表"));
    m_ui->addBtn->setStyleSheet(imageButtonStyle(QStringLiteral(":/icons/addMedia"), false));
    m_ui->deleteBtn->setStyleSheet(imageButtonStyle(QStringLiteral(":/icons/delete"), false));
    for (QPushButton *button : {m_ui->addBtn, m_ui->playModeBtn, m_ui->deleteBtn}) {
        button->setFixedSize(16, 16);
        listActionRow->addWidget(button);
    }
    // The mode button takes its picture from the pack's current mode, unlike the other two, whose
    // pictures are fixed. The button has to exist by now.
    setModeImages(m_pack->playbackMode());
    infoRow->addWidget(listActions);
    listColumn->addWidget(info);
    auto *line = styledWidget(m_ui->playListContainer, "line", "#line{background-color: #33ffffff;}");
    line->setFixedHeight(1);
    listColumn->addWidget(line);
    // Starts with one column and no rows; mediaAdded sets the row count from the pack.
    m_ui->playListWidget = new QTableWidget(0, 1, m_ui->playListContainer);
    QTableWidget *table = m_ui->playListWidget;
    table->setObjectName(QStringLiteral("playListWidget"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves the double click free to switch files instead of opening a cell editor.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setStyleSheet(QStringLiteral("QTableWidget{background-color:transparent;border:none;}"
                                        "QTableWidget::item:selected{background-color:rgb(23, 26, 30);}"));
    listColumn->addWidget(table, 1);
    horizontalLayout_9->addWidget(m_ui->playListContainer);

    m_ui->videoWidget =
        styledWidget(m_ui->videoContainer, "videoWidget", "#videoWidget{background-color: #000000;}");
    m_ui->videoHorizontalLayout = new QHBoxLayout(m_ui->videoWidget);
    m_ui->videoHorizontalLayout->setObjectName(QStringLiteral("videoHorizontalLayout"));
    m_ui->videoHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_ui->videoHorizontalLayout->setSpacing(0);
    // Created as a child of videoWidget, it stays one even when takeVideoCell removes it from the
    // layout, so it can be put back later.
    m_ui->audioBGContainer = new OvPlayerAudioBackground(m_ui->videoWidget);
    // The picture asks for its own size; here it fills the video area.
    m_ui->audioBGContainer->setMinimumSize(0, 0);
    m_ui->audioBGContainer->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_ui->videoHorizontalLayout->addWidget(m_ui->audioBGContainer);
    horizontalLayout_9->addWidget(m_ui->videoWidget, 1);
    verticalLayout->addWidget(m_ui->videoContainer, 1);

    // Control bar: the time bar above the buttons, the time and the volume.
    auto *toolBar = styledWidget(this, "toolBarWidget", "#toolBarWidget{background-color: rgb(35, 36, 51);}");
    toolBar->setFixedHeight(56);
    auto *toolRow = new QHBoxLayout(toolBar);
    toolRow->setContentsMargins(24, 0, 24, 0);
    auto *media = new QWidget(toolBar);
    media->setObjectName(QStringLiteral("mediaControlContainer"));
    media->setMouseTracking(true);
    auto *verticalLayout_2 = new QVBoxLayout(media);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(5);
    verticalLayout_2->setContentsMargins(0, 5, 0, 8);
    m_ui->timeAxisContainer = new QWidget(media);
    m_ui->timeAxisContainer->setObjectName(QStringLiteral("timeAxisContainer"));
    // As high as the round handle. The bar of 4 is centred by the layout, leaving 5 pixels above
    // and below it.
    m_ui->timeAxisContainer->setFixedHeight(14);
    auto *axisRow = new QHBoxLayout(m_ui->timeAxisContainer);
    axisRow->setContentsMargins(0, 0, 0, 0);
    m_ui->timeAxis = styledWidget(m_ui->timeAxisContainer, "timeAxis");
    m_ui->timeAxis->setFixedHeight(4);
    m_ui->timeAxis->setStyleSheet(MediaPlayerFormat::barStyle(0, 4));
    axisRow->addWidget(m_ui->timeAxis);
    // Created after the bar, so it is stacked above it and stays visible where the two overlap.
    m_ui->timeKnob = styledWidget(m_ui->timeAxisContainer, "timeKnob");
    m_ui->timeKnob->setGeometry(0, 0, 14, 14);
    m_ui->timeKnob->setStyleSheet(
        QStringLiteral("#timeKnob{background-color:#ffffff;border:3px solid %1;border-radius:7px;}")
            .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1"))));
    verticalLayout_2->addWidget(m_ui->timeAxisContainer);

    m_ui->controlContainer = new QWidget(media);
    m_ui->controlContainer->setObjectName(QStringLiteral("controlContainer"));
    m_ui->controlContainer->setFixedHeight(24);
    auto *controls = new QHBoxLayout(m_ui->controlContainer);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(0);
    m_ui->playBtn = flatButton(m_ui->controlContainer, "playBtn", tr("播放"));
    m_ui->preBtn = flatButton(m_ui->controlContainer, "preBtn", tr("上一个"));
    m_ui->nextBtn = flatButton(m_ui->controlContainer, "nextBtn", tr("下一个"));
    m_ui->preBtn->setStyleSheet(imageButtonStyle(QStringLiteral(":/icons/previous"), true));
    m_ui->nextBtn->setStyleSheet(imageButtonStyle(QStringLiteral(":/icons/next"), true));
    m_ui->preBtn->setEnabled(false);
    // Needs playBtn to exist already; it sets picture, tooltip and accessible name together, so
    // they cannot disagree.
    setPlayImages(false);
    for (QPushButton *button : {m_ui->playBtn, m_ui->preBtn, m_ui->nextBtn})
        button->setFixedSize(24, 24);
    controls->addWidget(m_ui->playBtn);
    controls->addSpacing(24);
    controls->addWidget(m_ui->preBtn);
    controls->addSpacing(16);
    controls->addWidget(m_ui->nextBtn);
    controls->addStretch(1);
    m_ui->micBtn = flatButton(m_ui->controlContainer, "micBtn", tr("静音"));
    m_ui->micBtn->setFixedSize(20, 20);
    m_ui->micBtn->setIconSize(QSize(20, 20));
    m_ui->micBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    m_ui->micBtn->setIcon(QIcon(QStringLiteral(":/icons/mic_mid.png")));
    controls->addWidget(m_ui->micBtn);
    controls->addSpacing(4);
    m_ui->volumeAxisContainer = new QWidget(m_ui->controlContainer);
    m_ui->volumeAxisContainer->setObjectName(QStringLiteral("volumeAxisContainer"));
    m_ui->volumeAxisContainer->setFixedWidth(72);
    m_ui->volumeAxis = styledWidget(m_ui->volumeAxisContainer, "volumeAxis");
    // Both pieces are centred on y = 12 of the 24-pixel row: the bar covers 11 to 13, the handle 6
    // to 18.
    m_ui->volumeAxis->setGeometry(0, 11, 72, 2);
    m_ui->volumeAxis->setStyleSheet(MediaPlayerFormat::barStyle(0.4999, 2));
    m_ui->volumeSlider = styledWidget(m_ui->volumeAxisContainer, "volumeSlider",
                                      "#volumeSlider{background-color:#ffffff;border-radius:6px;}");
    // The handle can travel 72 - 12 = 60 pixels, so x = 30 puts it exactly halfway.
    m_ui->volumeSlider->setGeometry(30, 6, 12, 12);
    controls->addWidget(m_ui->volumeAxisContainer);
    m_ui->timeLabel = new QLabel(m_ui->controlContainer);
    m_ui->timeLabel->setObjectName(QStringLiteral("timeLabel"));
    m_ui->timeLabel->setStyleSheet(QStringLiteral("font: 12px;"));
    m_ui->timeLabel->setText(QLatin1String(kZeroTime));
    verticalLayout_2->addWidget(m_ui->controlContainer);
    toolRow->addWidget(media);
    verticalLayout->addWidget(toolBar);

    // The carrier of the played video's overlays follows the video area from the window's first show on.
    OvContainerWidget::create(m_ui->videoContainer)->setHideFlag(OvContainerWidget::SnapBackOnOwnMove, true);
    // Placed by hand over the edge between list and video, so it belongs to no layout.
    m_ui->foldButton = flatButton(m_ui->videoContainer, "foldButton", tr("收起列表"));
    // placeFoldButton subtracts half of this height, 48, to centre the tab.
    m_ui->foldButton->setFixedSize(20, 96);
    m_ui->foldButton->setContentsMargins(0, 0, 0, 0);
    // A style sheet is replaced as a whole, so toggleFold has to repeat the rounded corners when
    // it changes the picture.
    m_ui->foldButton->setStyleSheet(imageButtonStyle(QStringLiteral(":/icons/fold"), false) +
                                    QStringLiteral("QPushButton{border-top-right-radius:3px;"
                                                   "border-bottom-right-radius:3px;}"));
}

// --- Files ---

void ShareMediaPlayer::openMediaFiles(const QStringList &files)
{
    // Works once: when files arrive for a list that already has entries, the restart is requested
    // before they are added, and then the flag is cleared. With an empty list the flag stays set
    // for a later call.
    if (m_openedDuringShare && m_pack->count() > 0) {
        emit mediaAction(RestartShare, RookSDK::OvMediaFileType(0));
        m_openedDuringShare = false;
    }
    m_pack->addMedia(files);
}

// Replaces the list's content rather than extending it: the new files go in behind the old ones,
// the first new file becomes current, and then the old entries are removed from the front.
void ShareMediaPlayer::appendMediaFiles(const QStringList &files)
{
    // Without this check an empty selection would go on to remove every existing entry and put
    // nothing in its place.
    if (files.isEmpty())
        return;
    const int earlier = m_pack->count();
    m_pack->addMedia(files);
    // Switching before the removal keeps the old entries from being current when they go, so
    // removing them does not change the file again. With three old entries, the new current one is
    // at index 3.
    m_pack->setCurrentMedia(m_pack->mediaAt(earlier));
    // Index 0 is removed each time because the remaining entries move up. Table, pack and m_items
    // lose the same entry in the same pass, which keeps their indexes equal.
    for (int i = 0; i < earlier; ++i) {
        m_ui->playListWidget->removeRow(0);
        m_pack->removeMedia(0);
        m_items.removeFirst();
    }
    // The removals have shifted the current entry, from index 3 to 0 in the case of three old
    // ones, so the row marks are set again.
    _updateSelected();
}

void ShareMediaPlayer::play()
{
    // State 2 is paused: capture continues from where it stood instead of starting the file again.
    if (m_playState == 2) {
        m_presenter->resumeCapture();
        return;
    }
    if (m_pack->count() == 0)
        return;
    const QString current = m_pack->currentMedia();
    // If the list has entries but none is current, the first one is played.
    m_presenter->startCapture(current.isEmpty() ? m_pack->mediaAt(0) : current);
}

void ShareMediaPlayer::pause()
{
    logMessage("UI", 2, "%s pauseContentCapture", "ShareMediaPlayer::pause");
    m_presenter->pauseCapture();
}

// --- The playlist ---

void ShareMediaPlayer::showEntryCount()
{
    m_ui->playListInfoLabel->setText(QString::number(m_pack->count()) + tr("个本地文件"));
}

void ShareMediaPlayer::mediaChange(const QString &media)
{
    showEntryCount();
    // The next file starts from its beginning, its length unknown until the engine opens it.
    m_duration = 0;
    m_totalTimeText.clear();
    timeChanged(0);
    placeTimeHandle(0);
    m_ui->titleLabel->setText(QFileInfo(media).fileName());
    // An empty name means that no file is current. Capture stops, but m_currentType keeps the last
    // type, so the next file is still compared with it.
    if (media.isEmpty()) {
        m_presenter->stopCapture();
        return;
    }
    const MediaFileProbe probe = m_presenter->probe(media);
    // Kept in a named variable because the log calls take a raw pointer into its buffer; a
    // temporary would be gone before the second call.
    const QByteArray utf8 = media.toUtf8();
    logMessage("UI", 2, "%s, media: %s, curFileType:%d, fileType:%d, w:%d, h:%d",
               "ShareMediaPlayer::mediaChange", utf8.constData(), m_currentType, probe.type, probe.width,
               probe.height);
    // The previous file's capture ends before any type change is announced and before the new
    // capture starts.
    if (m_currentType != 0)
        m_presenter->stopCapture();
    if (probe.type != m_currentType) {
        // The first file has no earlier type to differ from, so it announces nothing. Afterwards,
        // a switch between audio (1) and video (3) sends ChangeMediaType. An unplayable file (0)
        // after video empties the list, while after audio it requests a restart of the share.
        if (m_currentType != 0) {
            if (probe.type == 0 && m_currentType == 3)
                clearPlaylist();
            else if (probe.type == 0)
                emit mediaAction(RestartShare, RookSDK::OvMediaFileType(0));
            else
                emit mediaAction(ChangeMediaType);
        }
        m_currentType = probe.type;
    }
    // A file the engine cannot play is never handed to it.
    if (probe.type == 0) {
        // An earlier playable file may have armed the timer less than its delay ago; stopping it
        // keeps sharing from starting on this file.
        m_sharingTimer->stop();
        logMessage("UI", 2, "%s, not a playable file: %s", "ShareMediaPlayer::mediaChange", utf8.constData());
        return;
    }
    // Puts the picture or the video cell in place before capture starts.
    showMediaType(probe.type);
    m_sharingTimer->start();
    m_presenter->startCapture(media);
    _updateSelected();
}

void ShareMediaPlayer::_updateSelected()
{
    // The index is -1 when nothing is current. That is normal for an empty list, so it is logged
    // only while rows remain.
    const int index = m_pack->currentIndex();
    const QByteArray current = m_pack->currentMedia().toUtf8();
    if (index < 0) {
        if (!m_items.isEmpty())
            logMessage("UI", 2, "%s, index error:%d", "ShareMediaPlayer::_updateSelected", index);
        return;
    }
    logMessage("UI", 2, "%s, curFileType:%d,mediaIndex: %d, curMediastr: %s",
               "ShareMediaPlayer::_updateSelected", m_currentType, index, current.constData());
    // Relies on m_items having the pack's order: the current row gets state 2 and the others 0.
    for (int row = 0; row < m_items.size(); ++row)
        m_items.at(row)->setState(row == index ? 2 : 0);
}

void ShareMediaPlayer::mediaAdded(int index, const QString &name)
{
    // The row has to exist before setCellWidget can fill it. The count comes from the pack, so it
    // is also right when several entries were added before this signal.
    m_ui->playListWidget->setRowCount(m_pack->count());
    auto *item = new OvPlayerMediaItem(name);
    // Appending keeps m_items in row order only as long as new entries come last, so an insertion
    // in the middle would need insert(index, item) here.
    m_items.append(item);
    connect(item, &OvPlayerMediaItem::deleteMedia, this, &ShareMediaPlayer::removeRow);
    // The table takes ownership of the widget; m_items only refers to it.
    m_ui->playListWidget->setCellWidget(index, 0, item);
    m_ui->playListWidget->setRowHeight(index, kRowHeight);
    m_ui->playListWidget->setColumnWidth(0, kPlaylistWidth);
}

void ShareMediaPlayer::mediaListChange(bool next, bool previous)
{
    // The pack decides what is reachable, as this depends on its playback mode as well as on the
    // position. Note the parameter order: next comes first.
    m_ui->preBtn->setEnabled(previous);
    m_ui->nextBtn->setEnabled(next);
    showEntryCount();
    m_ui->playBtn->setEnabled(m_pack->count() > 0);
}

// The playlist's own rule decides what plays after the row goes: only the current row changes the file.
void ShareMediaPlayer::removeRow(OvPlayerMediaItem *item)
{
    // Gives -1 if the row has already left the list, in which case there is nothing to remove.
    const int row = m_items.indexOf(item);
    if (row < 0)
        return;
    // The table deletes the row's widget later.
    m_ui->playListWidget->removeRow(row);
    m_items.removeAt(row);
    // The pack comes last because removing the current entry can run mediaChange and
    // _updateSelected at once, and by then table and m_items must already match the shortened
    // list.
    m_pack->removeMedia(row);
}

// Empties table, pack and m_items together. Besides the clear button, mediaChange uses it when an
// unplayable file follows a video.
void ShareMediaPlayer::clearPlaylist()
{
    m_presenter->stopCapture();
    m_ui->playListWidget->setRowCount(0);
    m_pack->clear();
    // Set after the pack is cleared, since a mediaChange caused by clearing would write a time
    // text without a total.
    m_ui->timeLabel->setText(QLatin1String(kZeroTime));
    placeTimeLabel();
    m_items.clear();
}

void ShareMediaPlayer::on_deleteBtn_clicked()
{
    clearPlaylist();
}

void ShareMediaPlayer::on_addBtn_clicked()
{
    // Only asks for files; they enter the list through openMediaFiles or appendMediaFiles.
    emit mediaAction(AddMedia);
}

void ShareMediaPlayer::on_playListWidget_cellDoubleClicked(int row, int)
{
    // While playing (1), a double click switches only to a different row. When stopped (3), any
    // row starts, the current one included. In the other states, paused among them, it does
    // nothing.
    const bool otherWhilePlaying = row != m_pack->currentIndex() && m_playState == 1;
    if (!otherWhilePlaying && m_playState != 3)
        return;
    m_pack->setCurrentMedia(m_pack->mediaAt(row));
    _updateSelected();
}

// --- Playing ---

void ShareMediaPlayer::on_playBtn_clicked()
{
    if (m_playState == 1) {
        pause();
        emit mediaAction(Pause);
    } else if (m_playState == 3) {
        // After a stop the file is chosen again through the playlist, and no Play action is sent.
        // If nothing is current, the pack picks the entry.
        if (m_pack->currentIndex() < 0)
            m_pack->next();
        else
            m_pack->setCurrentMedia(m_pack->currentMedia());
    } else {
        // Covers the paused state, where play() resumes, and the states before playing, where it
        // starts the current or first file.
        play();
        emit mediaAction(Play);
    }
}

void ShareMediaPlayer::setPlayImages(bool playing)
{
    // The button shows what pressing it will do, so a playing file gets the pause picture.
    m_ui->playBtn->setStyleSheet(
        imageButtonStyle(playing ? QStringLiteral(":/icons/pause") : QStringLiteral(":/icons/play"), true));
    const QString text = playing ? tr("暂停") : tr("播放");
    m_ui->playBtn->setToolTip(text);
    m_ui->playBtn->setAccessibleName(text);
}

// Translates engine events into m_playState: event 0 gives 0, 1 gives 4, 2 gives 1 (playing), 3
// gives 2 (paused) and 4 gives 3 (stopped). Event 5 only reports the position. The numbers of
// events and states differ, so they must not be mixed up.
void ShareMediaPlayer::onMediaFileEvent(int type, int position, int duration, bool flag)
{
    switch (type) {
    case 0:
        m_playState = 0;
        // A negative duration from the engine reads as unknown.
        m_duration = std::max(duration, 0);
        m_totalTimeText = MediaPlayerFormat::timeText(m_duration);
        break;
    case 1:
        m_playState = 4;
        break;
    case 2:
        m_playState = 1;
        // When the event asks for it, the window's volume is sent to the engine again. Sending 0
        // while muted keeps a newly started file silent.
        if (flag)
            m_presenter->adjustVolume(m_muted ? 0.0f : m_volume);
        setPlayImages(true);
        // Only audio has the picture that moves with playback; for video the cell shows the
        // content.
        if (m_currentType == 1)
            m_ui->audioBGContainer->setPlaying(true);
        break;
    case 3:
        m_playState = 2;
        setPlayImages(false);
        if (m_currentType == 1)
            m_ui->audioBGContainer->setPlaying(false);
        break;
    case 4:
        m_playState = 3;
        setPlayImages(false);
        logMessage("UI", 2, "%s, OvMediaFileEventType_STOP", "ShareMediaPlayer::onMediaFileEvent");
        if (m_currentType == 1)
            m_ui->audioBGContainer->setPlaying(false);
        _updateSelected();
        break;
    case 5:
        timeChanged(position);
        // The end is recognised by the position equalling the duration. The test for 0 matters
        // because an unknown duration is also 0, and position 0 would otherwise skip the file at
        // once. With m_pack as context, the delayed step is dropped if the pack is destroyed
        // first.
        if (m_duration != 0 && position == m_duration)
            QTimer::singleShot(uiDelayMs(kAdvanceDelayMs), m_pack, &ShareMediaPack::next);
        break;
    default:
        break;
    }
}

void ShareMediaPlayer::timeChanged(int time)
{
    m_ui->timeLabel->setText(
        QStringLiteral("<font color = #e5ffffff >%1/</font>").arg(MediaPlayerFormat::timeText(time)) +
        QStringLiteral("<font color = #99ffffff >%1</font>").arg(m_totalTimeText));
    // The label is as wide as its text, so it is measured again after the change.
    placeTimeLabel();
    // Until the engine names the duration there is no place for the handle.
    if (m_duration <= 0)
        return;
    // The handle's left edge travels over the bar's width less its own. With a bar of 912 and a
    // handle of 14, half the duration gives 0.5 * 898 = 449. The clamp keeps a position beyond the
    // duration on the bar.
    const int barWidth = m_ui->timeAxis->width();
    const float u =
        std::clamp(float(time) / float(m_duration), 0.0f, 1.0f) * float(barWidth - m_ui->timeKnob->width());
    placeTimeHandle(u);
}

// --- Volume and seeking ---

float ShareMediaPlayer::handlePosition(int x, int barWidth, int handleWidth, bool press)
{
    // Returns the handle's left edge, from 0 to barWidth - handleWidth. A press centres the handle
    // on the pointer, while a drag takes x as the left edge. With a bar of 72 and a handle of 12,
    // x = 40 gives 34 on a press and 40 on a drag; x = 3 gives 0 on a press, and x = 60 or more
    // gives 60.
    if (x + handleWidth >= barWidth)
        return float(barWidth - handleWidth);
    if (x > 0)
        return press ? std::max(float(x) - float(handleWidth) / 2, 0.0f) : float(x);
    return 0;
}

void ShareMediaPlayer::placeTimeHandle(float p)
{
    // Changes the display only; seeking is left to mouseReleaseEvent. The bar gets the handle's
    // left edge as a share of its full width, so the value stays just below 1 at the far end, 898
    // / 912 for example.
    m_ui->timeKnob->move(int(p), 0);
    m_ui->timeAxis->setStyleSheet(MediaPlayerFormat::barStyle(p / float(m_ui->timeAxis->width()), 4));
}

void ShareMediaPlayer::placeVolumeHandle(float p)
{
    m_ui->volumeSlider->move(int(p), m_ui->volumeSlider->y());
    m_ui->volumeAxis->setStyleSheet(MediaPlayerFormat::barStyle(p / float(m_ui->volumeAxis->width()), 2));
}

void ShareMediaPlayer::setVolumeFrom(float p)
{
    // The divisor is the handle's travel, not the bar's width, so the far right gives exactly 1.
    // On a travel of 60, p = 30 gives 0.5.
    const float f = p / float(m_ui->volumeAxis->width() - m_ui->volumeSlider->width());
    // The level is also the index into the icons below. On a travel of 60, the high icon starts at
    // 42 pixels, the middle one at 18, the low one above 0, and 0 itself shows mute.
    m_volumeLevel = f >= 0.7f ? 0 : f >= 0.3f ? 1 : f > 0 ? 2 : 3;
    const char *const icons[] = {":/icons/mic_high.png", ":/icons/mic_mid.png", ":/icons/mic_low.png",
                                 ":/icons/mic_mute.png"};
    m_ui->micBtn->setIcon(QIcon(QLatin1String(icons[m_volumeLevel])));
    m_volume = f;
    // Zero is not remembered, so unmuting can return to a volume that can be heard.
    if (f > 0)
        m_audibleVolume = f;
    m_presenter->adjustVolume(f);
    placeVolumeHandle(p);
}

void ShareMediaPlayer::on_micBtn_clicked()
{
    const float track = float(m_ui->volumeAxis->width() - m_ui->volumeSlider->width());
    if (m_muted) {
        // A volume dragged to nothing before muting comes back as the last audible one.
        m_muted = false;
        // Turns the stored volume back into a handle position: 0.5 on a travel of 60 gives 30.
        // setVolumeFrom then restores engine volume, icon and handle in one call.
        setVolumeFrom(track * (m_volume > 0 ? m_volume : m_audibleVolume));
    } else {
        // Muting leaves m_volume alone and changes only the engine, the icon and the handle, so
        // the earlier volume is still there for unmuting.
        m_muted = true;
        m_presenter->adjustVolume(0);
        m_ui->micBtn->setIcon(QIcon(QStringLiteral(":/icons/mic_mute.png")));
        placeVolumeHandle(0);
    }
}

void ShareMediaPlayer::mousePressEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The bars are thin: their whole containers' height takes the press.
    const QPoint inTime = m_ui->timeAxisContainer->mapFrom(this, event->pos());
    const QPoint inVolume = m_ui->volumeAxisContainer->mapFrom(this, event->pos());
    const QRect timeBand(m_ui->timeAxis->x(), 0, m_ui->timeAxis->width(), m_ui->timeAxisContainer->height());
    const QRect volumeBand(m_ui->volumeAxis->x(), 0, m_ui->volumeAxis->width(),
                           m_ui->volumeAxisContainer->height());
    if (timeBand.contains(inTime) || m_ui->timeKnob->geometry().contains(inTime)) {
        // A press on the handle starts the drag without moving it; a press elsewhere on the bar
        // first brings the handle there. The file's position does not change until the release.
        m_dragMode = TimeDrag;
        if (!m_ui->timeKnob->geometry().contains(inTime))
            placeTimeHandle(
                handlePosition(inTime.x(), m_ui->timeAxis->width(), m_ui->timeKnob->width(), true));
    } else if (volumeBand.contains(inVolume) || m_ui->volumeSlider->geometry().contains(inVolume)) {
        // Unlike the time bar, the volume takes effect at once, on the press and during the drag.
        m_dragMode = VolumeDrag;
        if (!m_ui->volumeSlider->geometry().contains(inVolume))
            setVolumeFrom(
                handlePosition(inVolume.x(), m_ui->volumeAxis->width(), m_ui->volumeSlider->width(), true));
    }
}

void ShareMediaPlayer::mouseMoveEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseMoveEvent(event);
    // The drag goes on when the pointer leaves the bar, as only the mode is checked;
    // handlePosition keeps the handle within its ends.
    if (m_dragMode == TimeDrag) {
        const QPoint at = m_ui->timeAxisContainer->mapFrom(this, event->pos());
        placeTimeHandle(handlePosition(at.x(), m_ui->timeAxis->width(), m_ui->timeKnob->width(), false));
    } else if (m_dragMode == VolumeDrag) {
        const QPoint at = m_ui->volumeAxisContainer->mapFrom(this, event->pos());
        setVolumeFrom(handlePosition(at.x(), m_ui->volumeAxis->width(), m_ui->volumeSlider->width(), false));
    }
}

void ShareMediaPlayer::mouseReleaseEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseReleaseEvent(event);
    // With an unknown duration there is no position to compute, so the release seeks nowhere.
    if (m_dragMode == TimeDrag && m_duration > 0) {
        const float track = float(m_ui->timeAxis->width() - m_ui->timeKnob->width());
        // The handle's share of its travel is applied to the duration: x = 449 on a travel of 898
        // with a duration of 60000 seeks to 30000.
        m_presenter->seekCapture(qint64(float(m_ui->timeKnob->x()) / track * float(m_duration)));
    }
    // Reset outside the test above, so that volume drags and time drags without a known duration
    // end as well.
    m_dragMode = NoDrag;
}

void ShareMediaPlayer::mouseDoubleClickEvent(QMouseEvent *event)
{
    BaseFramelessWidget::mouseDoubleClickEvent(event);
    // Tested in the video widget's own coordinates, so a double click on the playlist, title bar
    // or controls does not switch to full screen.
    if (m_ui->videoWidget->rect().contains(m_ui->videoWidget->mapFrom(this, event->pos())))
        toggleFullScreen();
}

// --- Play mode ---

void ShareMediaPlayer::setModeImages(int mode)
{
    // Modes not named here share the last picture.
    const char *base = mode == MediaPlaylist::CurrentItemInLoop ? ":/icons/signle_play"
                       : mode == MediaPlaylist::Loop            ? ":/icons/loop_play"
                       : mode == MediaPlaylist::Random          ? ":/icons/random_play"
                                                                : ":/icons/playMode";
    m_ui->playModeBtn->setStyleSheet(imageButtonStyle(QLatin1String(base), false));
}

void ShareMediaPlayer::on_playModeBtn_clicked()
{
    auto *menu = new OvPlayerMenu(m_pack->playbackMode(), this);
    connect(menu, &OvPlayerMenu::playModeChanged, this, [this](MediaPlaylist::PlaybackMode mode) {
        // The pack takes the new mode first, then the button's picture follows the same value.
        m_pack->setPlaybackMode(mode);
        setModeImages(mode);
    });
    menu->exec(m_ui->playModeBtn->mapToGlobal(m_ui->playModeBtn->rect().bottomLeft() + QPoint(0, 5)));
}

// --- The video area ---

void ShareMediaPlayer::showMediaType(int type)
{
    // Type 1 shows the audio picture and type 3 the video cell; other types leave the area as it
    // is. The picture goes back into the layout only if a cell was there, because takeVideoCell is
    // what removed it. A cell already held is reused for the next video.
    if (type == 1) {
        if (m_videoCell) {
            releaseVideoCell();
            m_ui->videoHorizontalLayout->addWidget(m_ui->audioBGContainer);
        }
        m_ui->audioBGContainer->show();
    } else if (type == 3) {
        if (m_videoCell) {
            m_videoCell->show();
            m_videoCell->raise();
        } else {
            takeVideoCell();
        }
        m_ui->audioBGContainer->hide();
    }
}

void ShareMediaPlayer::takeVideoCell()
{
    // Hidden while it changes parents; it is shown again once the cell is in place.
    m_ui->foldButton->hide();
    m_videoCell = m_presenter->takeContentCell();
    if (!m_videoCell)
        return;
    m_videoCell->hide();
    m_videoCell->setLocalPreview(true);
    // Removing the picture from the layout neither hides nor deletes it. It only gives up its
    // space to the cell, and showMediaType hides it afterwards.
    m_ui->videoHorizontalLayout->removeWidget(m_ui->audioBGContainer);
    m_ui->videoHorizontalLayout->addWidget(m_videoCell);
    m_videoCell->show();
    m_videoCell->raise();
    // Native video covers the window's own widgets: the fold tab moves onto the carrier above it, which
    // covers the video area and takes the shape of what its children draw.
    m_ui->foldButton->setParent(OvContainerWidget::containerOf(m_ui->videoContainer));
    // Qt hides a widget when its parent changes, so the tab has to be shown explicitly, and its
    // position is set again within the carrier.
    m_ui->foldButton->show();
    placeFoldButton();
}

// The cell goes back to the pool, which takes it out of this window.
void ShareMediaPlayer::releaseVideoCell()
{
    // Safe to repeat: closing, destruction and a change to audio all call this, and the pointer is
    // cleared so that the cell is returned once.
    if (!m_videoCell)
        return;
    m_presenter->returnContentCell(m_videoCell);
    m_videoCell = nullptr;
}

// --- Folding the playlist ---

void ShareMediaPlayer::placeFoldButton()
{
    const QWidget *list = m_ui->playListContainer;
    // Folded, the tab sits at the left edge, otherwise at the list's right edge, centred
    // vertically. With a list 540 high from y = 0, that is 270 - 48 = 222.
    m_ui->foldButton->move(m_playlistFolded ? 0 : list->width(), list->y() + list->height() / 2 - 48);
    m_ui->foldButton->raise();
}

void ShareMediaPlayer::toggleFold()
{
    // Flipped before the animation starts, so a resize during the animation already places the tab
    // for the new state.
    m_playlistFolded = !m_playlistFolded;
    const int width = kPlaylistWidth;
    const int h = m_ui->playListWidget->height();
    const QSize area = m_ui->videoContainer->size();
    const int y = m_ui->foldButton->y();
    // The fixed width has to be loosened, because a widget's minimum width would otherwise stop
    // the geometry animation from shrinking it.
    m_ui->playListContainer->setMinimumWidth(0);
    m_ui->playListContainer->setMaximumWidth(kPlaylistWidth);
    auto *group = new QParallelAnimationGroup(this);
    // Each animation is a child of the group and is freed with it. Equal durations and linear
    // easing keep the edges of list, tab and video together while they move.
    auto animate = [group](QWidget *widget, const QRect &from, const QRect &to) {
        auto *animation = new QPropertyAnimation(widget, "geometry", group);
        animation->setDuration(kFoldMs);
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setStartValue(from);
        animation->setEndValue(to);
        group->addAnimation(animation);
        return animation;
    };
    const QSize tab = m_ui->foldButton->size();
    QPropertyAnimation *list;
    if (m_playlistFolded) {
        list = animate(m_ui->playListContainer, QRect(0, 0, width, h), QRect(0, 0, 0, h));
        animate(m_ui->foldButton, QRect(QPoint(width, y), tab), QRect(QPoint(0, y), tab));
        animate(m_ui->videoWidget, m_ui->videoWidget->geometry(), QRect(QPoint(0, 0), area));
    } else {
        list = animate(m_ui->playListContainer, QRect(0, 0, 0, h), QRect(0, 0, width, h));
        animate(m_ui->foldButton, QRect(QPoint(0, y), tab), QRect(QPoint(width, y), tab));
        // The video ends beside the list: in a window 960 wide it starts at x = 220 and is 740
        // wide.
        animate(m_ui->videoWidget, QRect(QPoint(0, 0), area),
                QRect(width, 0, area.width() - width, area.height()));
    }
    connect(list, &QPropertyAnimation::finished, this, [this] {
        // Reads the flag at the end instead of capturing it at the start, so after a second quick
        // toggle the picture and text follow the latest state.
        const bool folded = m_playlistFolded;
        m_ui->foldButton->setStyleSheet(
            imageButtonStyle(folded ? QStringLiteral(":/icons/expand") : QStringLiteral(":/icons/fold"),
                             false) +
            QStringLiteral("QPushButton{border-top-right-radius:3px;border-bottom-right-radius:3px;}"));
        const QString text = folded ? tr("展开列表") : tr("收起列表");
        m_ui->foldButton->setToolTip(text);
        m_ui->foldButton->setAccessibleName(text);
        // Makes the layout agree with the animated result; without it, the next layout pass would
        // move the list and the video away from where the animation left them.
        m_ui->playListContainer->setFixedWidth(folded ? 0 : kPlaylistWidth);
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- The window ---

void ShareMediaPlayer::placeTimeLabel()
{
    QLabel *label = m_ui->timeLabel;
    // QRect::right() is one pixel short of the real edge, hence the + 1. The next button covers 88
    // to 112, so the label starts at 111 + 1 + 29 = 141. The width comes from the current text, so
    // this must be called after each change of it.
    label->setGeometry(m_ui->nextBtn->geometry().right() + 1 + 29, 4, label->sizeHint().width(), 16);
}

void ShareMediaPlayer::toggleFullScreen()
{
    logMessage("UI", 2, "%s, state:%d", "ShareMediaPlayer::toggleFullScreen", int(windowState()));
    if (isFullScreen()) {
        showNormal();
        // Restores the fixed size that was lifted on entering full screen; the saved position is
        // applied after that.
        setFixedSize(960, 628);
        move(m_normalPosition);
        return;
    }
    // A fixed size would keep the window from covering the screen, and the window system forgets where a
    // window of no fixed size stood.
    m_normalPosition = pos();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    showFullScreen();
}

void ShareMediaPlayer::on_maxBtn_clicked()
{
    toggleFullScreen();
}

void ShareMediaPlayer::on_closeBtn_clicked()
{
    m_pack->clear();
    close();
}

void ShareMediaPlayer::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // Video needs both a held cell and type 3; otherwise the audio picture fills the area, as it
    // does before the first file.
    if (m_videoCell && m_currentType == 3) {
        m_ui->audioBGContainer->hide();
        m_videoCell->show();
        m_videoCell->raise();
        m_ui->foldButton->show();
        m_ui->foldButton->raise();
    } else {
        m_ui->audioBGContainer->show();
    }
    if (m_ui->timeLabel->text().isEmpty())
        m_ui->timeLabel->setText(QLatin1String(kZeroTime));
    // Both pieces are positioned from the geometry of widgets in layouts, so they are placed again
    // on each show.
    placeFoldButton();
    placeTimeLabel();
}

void ShareMediaPlayer::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    // The tab depends on the height of the video area. The time label needs no such update, since
    // the buttons it follows keep their place at the left.
    placeFoldButton();
}

void ShareMediaPlayer::closeEvent(QCloseEvent *event)
{
    // Listeners hear of the closing first, then capture stops, and only then does the cell go
    // back, so it is not returned while still in use by this window's capture.
    emit mediaAction(Close);
    m_presenter->stopCapture();
    releaseVideoCell();
    BaseFramelessWidget::closeEvent(event);
}
