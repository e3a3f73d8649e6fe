/*
 * Builds a video effects panel in two layouts, an embedded page or a fixed-size tool window, and
 * keeps it in step with a manager that supplies the lists and an engine that supplies the camera
 * preview. Switching a tab asks the manager to load that section; the answer arrives in
 * onItemsChanged, which refills the model and then the level row. Clicks, slider moves and the
 * clear button travel the other way, carrying the entry stored in the cell or m_currentEffect.
 * Showing the window takes a preview cell, and hiding, destruction or an expired release timer
 * gives it back, so takes and releases must stay paired. The mirror setting lives in OvCache and
 * is read again on each refresh.
 */
#include "aivideosetting.h"

#include "aivideosettingengine.h"
#include "aivideosettingform.h"
#include "aivideotiles.h"
#include "ovswitchbutton.h"
#include "videoeffectitem.h"
#include "virtualbackgrounditem.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <logging.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovframelessdefs.h>
#include <ovslider.h>
#include <ovtableview.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <svgcheckbox.h>
#include <svglabel.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

// Grace period between losing the camera and giving the preview cell back. If the camera returns
// within it while the window is visible, _showVideoWidget stops the timer and the same cell goes
// on being used.
constexpr int kReleaseDelayMs = 300;
constexpr int kLevelRowHeight = 40;
const char kStyleSheet[] = ":/stylesheet/style_setting_aivideo.qss";
const char kBetaIcon[] = ":/res/newSettings/beta.svg";

// The %1 in the sheet takes the theme colour as it is at the time of the call; the constructor
// applies the result once.
QString sliderStyleSheet()
{
    return QStringLiteral(
               "QSlider::groove:horizontal{border:1px;border-color: rgba(240,240,240,255);             "
               "border-radius:2px;height: 3px;margin: 0px 0;left: 4px;right: 4px;background: "
               "rgba(240,240,240,255); }        QSlider::handle:horizontal{image: "
               "url(:/res/meeting/volume_set_thumb.png);background-repeat: none; background-position: "
               "center;  "
               "          width: 16px;height: 16px;border-radius:8px;border:1px;margin: -10px "
               "0;border-color: "
               "rgba(0,0,0,0.15);}            QSlider::sub-page:horizontal{                "
               "border-radius:4px; "
               "background:%1;border-radius: 4px 4px 4px 4px;}")
        .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
}

// Read from the cache on each call instead of being mirrored in a member, so a writer only has to
// update the cache before it refreshes the controls.
bool videoMirrorSetting()
{
    return OvCache::instance()->getBool(cacheKeyVideoMirror(), false);
}

// An invalid index, or a cell whose role fillModel has cleared, gives a default-constructed entry
// instead of an error. Callers that must tell such a cell from a real one test fileId for
// emptiness.
AIItem entryAt(const QModelIndex &index)
{
    return index.data(AIVideoTiles::kItemRole).value<AIItem>();
}

} // namespace

// The order of the steps matters. Sizes come before the painters that copy them, models before the
// first load that fills them, and the onItemsChanged connection before loadSection, whose answer
// would otherwise be lost if it came synchronously.
AIVideoSetting::AIVideoSetting(bool embedded, bool hideMirrorControls, bool canUseVirtualBackground,
                               bool meetingDisablesVirtualBackground, bool canUseDigitalHuman,
                               QWidget *parent, OvAIVideoManager *manager, AIVideoSettingEngine *engine)
    : OvAIVideoSetting(parent)
    , m_embedded(embedded)
    , m_hideMirrorControls(hideMirrorControls)
    , m_canUseVirtualBackground(canUseVirtualBackground)
    , m_meetingDisablesVirtualBackground(meetingDisablesVirtualBackground)
    , m_canUseDigitalHuman(canUseDigitalHuman)
    , m_manager(manager)
    , m_engine(engine)
    , ui(std::make_unique<AIVideoSettingForm>())
{
    // Registered by name so that queued signal connections can carry these types as arguments.
    qRegisterMetaType<AIItem>("AIItem");
    qRegisterMetaType<QList<AIItem>>("QList<AIItem>");
    ui->setupUi(this);
    m_promptFactory = new DialogFactory(this);
    m_promptFactory->setParent(this);

    connect(ui->closeBtn, &QPushButton::clicked, this, &BaseFramelessWidget::onCloseAction);
    connect(m_manager, &OvAIVideoManager::onAddItemFail, this, &AIVideoSetting::onAddItemFail);

    if (m_embedded) {
        setFramelessAttribute(OvFL::Effect, false);
        setFramelessAttribute(OvFL::Moveable, false);
    } else {
        setFramelessAttribute(OvFL::WMCombineStartMoved, true);
        // A page of the settings stack must stay a child widget; only the standalone window is a tool window.
        setWindowFlags(windowFlags() | Qt::Tool);
    }
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(kStyleSheet))));
    setTitleBar(ui->titleView, true);

    // Comes first of the layout steps: applyTabStyle looks at whether the title bar was hidden,
    // setupPreview places the indicator by the container's height, and setupLists hands the tile
    // sizes to the painters.
    applyGeometry();
    applyTabStyle();
    setupPreview();
    ui->itemContainer->tabBar()->installEventFilter(this);
    ui->effectSlider->installEventFilter(this);
    setupLists();
    connect(ui->itemContainer, &QTabWidget::currentChanged, this, &AIVideoSetting::onItemContainerClicked);
    connect(m_manager, &OvAIVideoManager::onItemsChanged, this, &AIVideoSetting::onItemsChanged);
    // QTabWidget emits currentChanged only when the index really changes, so with tab 0 already in
    // front this line loads nothing. That is why section 0 is requested explicitly on the next
    // line.
    ui->itemContainer->setCurrentIndex(0);
    m_manager->loadSection(0);
    setupMirrorControls();
    retranslate();

    m_manager->onCanUseVideoVirtualBackground(m_canUseVirtualBackground);
    m_manager->onMeetingDisableVirtualBackground(m_meetingDisablesVirtualBackground);
    m_manager->onCanUseDigitalHuman(m_canUseDigitalHuman);

    ui->cameraPlaceholder->hide();
    refreshDigitalHumanTab();
    if (m_engine->cameraCount() <= 0)
        showNoCameraToast();

    // Single shot: a further camera loss restarts the countdown instead of adding a second
    // release. The callback finds nothing to do if the cell has already gone back through
    // hideEvent.
    m_releaseTimer = new QTimer(this);
    m_releaseTimer->setSingleShot(true);
    connect(m_releaseTimer, &QTimer::timeout, this, [this] {
        m_releaseTimer->stop();
        releasePreviewCell();
    });
    ui->effectSlider->setStyleSheet(sliderStyleSheet());
    ui->effectSlider->setCustomPaint(false);
}

// Qt no longer dispatches to this class's hideEvent once this destructor has finished, so the cell
// has to go back here. The preview is stopped before the cell is released, and the engine must
// still be alive; as a child of the window it is, because QWidget deletes children only after this
// body.
AIVideoSetting::~AIVideoSetting()
{
    m_releaseTimer->stop();
    if (m_previewCell) {
        m_engine->stopPreview(m_previewCell);
        m_engine->releasePreviewCell(m_previewCell);
        m_previewCell = nullptr;
    }
    closeTip(m_vbTip);
    closeTip(m_beautyTip);
    closeTip(m_filterTip);
    closeTip(m_levelBubble);
}

// --- Geometry and form ---

void AIVideoSetting::applyGeometry()
{
    // Chooses one of two fixed layouts. The embedded page gives up its title bar and gets larger
    // tiles; the standalone window keeps the title bar and fixes its own outer size as well. The
    // tile sizes and margins set here are read once, by setupLists, so changing them later has no
    // effect on existing painters.
    QWidget *indicator = ui->widgetIndicator;
    if (m_embedded) {
        ui->videoContainer->setFixedSize(450, 254);
        ui->itemContainer->setFixedSize(460, 267);
        indicator->setFixedSize(450, 75);
        indicator->layout()->setContentsMargins(0, 0, 0, 0);
        m_backgroundPictureSize = QSize(100, 55);
        m_backgroundMarginH = 4;
        m_backgroundMarginV = 8;
        m_effectIconSize = QSize(60, 60);
        m_effectMarginH = 4;
        m_effectMarginV = 8;
        ui->container->setContentsMargins(-4, 0, 0, 0);
        ui->titleView->hide();
    } else {
        ui->videoContainer->setFixedSize(384, 216);
        ui->itemContainer->setFixedWidth(380);
        indicator->setFixedWidth(384);
        indicator->layout()->setContentsMargins(42, 0, 42, 8);
        // Same 16:9 proportion as the 384 by 216 video area above.
        m_backgroundPictureSize = QSize(80, 45);
        m_backgroundMarginH = 2;
        m_backgroundMarginV = 4;
        m_effectIconSize = QSize(48, 48);
        m_effectMarginH = 2;
        m_effectMarginV = 8;
        // The shadow is part of the widget, so its width is added on both sides: with an offset of
        // 10 the window measures 440 by 484 around a body of 420 by 464.
        const int s = shadowOffset();
        setFixedSize(420 + 2 * s, 464 + 2 * s);
        ui->titleView->show();
    }
    ui->effectLevel->setFixedHeight(kLevelRowHeight);
}

void AIVideoSetting::setupPreview()
{
    // The engine draws into a native window, which covers every Qt widget of its own window: the level row
    // floats over it in the container, a tool window kept over "videoContainer".
    OvContainerWidget *container = OvContainerWidget::create(ui->videoContainer);
    m_videoWidget = OvContainerWidget::createVideoWidget(ui->videoContainer, false);
    // Drops any window flags, so that the video widget is a plain child that the grid layout can
    // place and not a window of its own.
    m_videoWidget->setWindowFlags(Qt::Widget);
    auto *videoLayout = new QHBoxLayout(m_videoWidget);
    videoLayout->setContentsMargins(0, 0, 0, 0);
    videoLayout->setSpacing(0);
    ui->gridLayout->addWidget(m_videoWidget, 0, 0);
    ui->cameraPlaceholder->raise();
    m_videoWidget->hide();
    QWidget *indicator = ui->widgetIndicator;
    // Without a container the indicator stays where the form put it, and the rest of the method
    // works the same way.
    if (container) {
        container->setHideFlag(OvContainerWidget::RaiseOnZOrderChange, true);
        container->hide();
        indicator->setParent(container);
        // Only the level row's translucent band belongs to the shape: the indicator's empty rest would
        // paint black over the picture without a compositing manager.
        ui->effectLevel->setProperty(OvContainerWidget::WholeShapeProperty, true);
    }
    // Aligned with the bottom edge of the video area. Embedded, that is y = 254 - 75 = 179. It has
    // to follow the reparenting, because the position is relative to the parent.
    indicator->move(0, ui->videoContainer->height() - indicator->height());
    indicator->raise();
    // Starts hidden; updateLevelRow and refreshMirrorControls show it once one of its two parts
    // has something to display.
    indicator->hide();
    // Pressed and released are handled apart, not as one click: the effect is off only for as long
    // as the button is held.
    connect(ui->clearBtn, &QToolButton::pressed, this, &AIVideoSetting::onPressClear);
    connect(ui->clearBtn, &QToolButton::released, this, &AIVideoSetting::onReleaseClear);
    // valueChanged also fires for setValue calls in code, which is why updateLevelRow blocks the
    // slider's signals. sliderMoved fires only while the user drags, so the bubble does not appear
    // when a stored level is loaded.
    connect(ui->effectSlider, &QSlider::valueChanged, this, &AIVideoSetting::onEffectSliderChanged);
    connect(ui->effectSlider, &QSlider::sliderMoved, this, [this] { showLevelBubble(); });
}

// The view itself selects nothing: the painter reports clicks through its own signal, and the
// manager decides what is chosen. Both headers size to contents, so a cell is as large as the
// painter's size hint. Neither setItemDelegate nor setModel takes ownership; the caller has to
// keep both objects alive.
void AIVideoSetting::setupList(OvTableView *list, QAbstractItemDelegate *painter, QStandardItemModel *model)
{
    list->setShowGrid(false);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setItemDelegate(painter);
    list->setModel(model);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->viewport()->setAttribute(Qt::WA_Hover);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Gives each tab its painter and model. Section 0 has a painter of its own, with a close button
// signal for deleting uploads; sections 1 to 3 share one painter class. The array index, the tab
// index and the manager's section number are the same value throughout.
void AIVideoSetting::setupLists()
{
    auto iconPath = [this](const AIItem &item) { return m_manager->getIconPath(item); };
    auto *backgrounds = new VirtualBackgroundItem(m_backgroundPictureSize, m_backgroundMarginH,
                                                  m_backgroundMarginV, ui->lists[0], m_embedded, iconPath);
    connect(backgrounds, &VirtualBackgroundItem::onDidClick, this, &AIVideoSetting::onDidClick);
    connect(backgrounds, &VirtualBackgroundItem::onDidClickCloseBtn, this,
            &AIVideoSetting::onDidClickCloseBtn);
    QAbstractItemDelegate *painters[4] = {backgrounds, nullptr, nullptr, nullptr};
    for (int section = 1; section < 4; ++section) {
        auto *effects = new VideoEffectItem(m_effectIconSize, m_effectMarginH, m_effectMarginV, section == 1,
                                            ui->lists[section], iconPath);
        connect(effects, &VideoEffectItem::onDidClick, this, &AIVideoSetting::onDidClick);
        painters[section] = effects;
    }
    for (int section = 0; section < 4; ++section) {
        // Parented to its list, so a model goes away together with the view that shows it.
        m_models[section] = new QStandardItemModel(ui->lists[section]);
        setupList(ui->lists[section], painters[section], m_models[section]);
    }
    // Only the first three lists react to hovering; section 3 has no tip.
    connect(ui->lists[0], &OvTableView::onHoverEnter, this, &AIVideoSetting::onHoverEnter);
    connect(ui->lists[0], &OvTableView::onHoverLeave, this, &AIVideoSetting::onHoverLeave);
    connect(ui->lists[1], &OvTableView::onHoverEnter, this, &AIVideoSetting::onBeautyTableViewHoverEnter);
    connect(ui->lists[1], &OvTableView::onHoverLeave, this, &AIVideoSetting::onBeautyTableViewHoverLeave);
    connect(ui->lists[2], &OvTableView::onHoverEnter, this, &AIVideoSetting::onFilterTableViewHoverEnter);
    connect(ui->lists[2], &OvTableView::onHoverLeave, this, &AIVideoSetting::onFilterTableViewHoverLeave);
    m_vbTip = new OvBubbleWidget(QString(), ui->tabs[0], 2, true);
    m_vbTip->hide();
}

// Lays the list out row by row: with 4 columns, entry 5 lands in row 1, column 1. Existing rows
// are reused, setItem replaces and deletes the old cell, and whatever the new list no longer
// covers is removed or blanked afterwards.
void AIVideoSetting::fillModel(QStandardItemModel *model, const QList<AIItem> &list, int columns)
{
    int lastRow = 0;
    for (int i = 0; i < list.size(); ++i) {
        auto *cell = new QStandardItem(list.at(i).fileId);
        cell->setData(QVariant::fromValue(list.at(i)), AIVideoTiles::kItemRole);
        model->setItem(i / columns, i % columns, cell);
        lastRow = i / columns;
    }
    // One row at most is dropped, which is enough when an entry is deleted: going from 5 to 4
    // entries in 4 columns leaves lastRow at 0 and removes row 1. Rows left over after a larger
    // shrink are blanked by the loop below. An empty list keeps row 0, also blanked.
    if (model->rowCount() > lastRow + 1)
        model->removeRow(lastRow + 1);
    const int cells = model->rowCount() * columns;
    for (int i = list.size(); i < cells; ++i) {
        // Positions that never held an entry have no item and are skipped. Clearing the role makes
        // entryAt return a default entry, so a blank cell no longer yields the old one.
        if (QStandardItem *cell = model->item(i / columns, i % columns))
            cell->setData(QVariant(), AIVideoTiles::kItemRole);
    }
}

// --- Announcements ---

void AIVideoSetting::onItemContainerClicked(int index)
{
    // Nothing is filled here; the list and the level row change when the manager announces the
    // section.
    m_manager->loadSection(index);
}

void AIVideoSetting::onItemsChanged(QList<AIItem> list, int section)
{
    // Backgrounds are laid out in m_columns columns and the smaller effect icons in two more, that
    // is 4 and 6. An unknown section returns early and leaves the level row alone.
    switch (section) {
    case 0:
        if (m_meetingDisablesVirtualBackground) {
            ui->lists[0]->hide();
            // Created at the first announcement that needs it and reused later; the text is set
            // again each time, so it follows the current language.
            if (!m_vbNotice) {
                m_vbNotice = new QLabel(ui->tabs[0]);
                m_vbNotice->setStyleSheet(
                    QStringLiteral("QLabel{font: 12px \"Microsoft YaHei\";color:rgba(57, 57, 70, 0.4);}"));
            }
            m_vbNotice->setText(tr("该会议不支持虚拟背景"));
            // The label must take its final size before it is centred: a 100 pixel label in a 460
            // pixel container goes to x = 180.
            m_vbNotice->adjustSize();
            m_vbNotice->move((ui->itemContainer->width() - m_vbNotice->width()) / 2, 70);
            m_vbNotice->show();
        } else {
            ui->lists[0]->show();
            fillModel(m_models[0], list, m_columns);
        }
        break;
    case 1:
    case 2:
        fillModel(m_models[section], list, m_columns + 2);
        break;
    case 3:
        refreshDigitalHumanTab();
        // While digital humans are not allowed the announced list is dropped, so section 3 has to
        // be announced again after permission is granted.
        if (m_canUseDigitalHuman)
            fillModel(m_models[3], list, m_columns + 2);
        break;
    default:
        return;
    }
    updateLevelRow(section);
}

// --- Clicks, uploads and deletion ---

void AIVideoSetting::onDidClick(const QModelIndex &index)
{
    // A copy, not a reference into the model: the calls below can lead to a new announcement that
    // replaces the cell.
    const AIItem entry = entryAt(index);
    logMessage("UI", 2, "%s-1 %d %d", "AIVideoSetting::onDidClick", entry.section, entry.type);
    // Type -1 in section 0 is the upload tile. It starts adding a picture and never becomes the
    // selection itself.
    if (entry.section == 0 && entry.type == -1) {
        m_manager->addCustomBackground(this);
        return;
    }
    logMessage("UI", 2, "%s-2 %d %d", "AIVideoSetting::onDidClick", entry.section, entry.type);
    // Selections in sections 0 to 2 are stored whatever their type, in section 3 only from type 1
    // up; a click on a section 3 entry of type 0 is applied without being stored. The flag is set
    // before selectItem so that it holds for this very selection.
    const bool store = (entry.section >= 0 && entry.section <= 2) || (entry.section == 3 && entry.type >= 1);
    m_manager->setSelectionStored(store);
    m_manager->selectItem(entry);
}

void AIVideoSetting::onAddItemFail(OvAIVideoManager::FailReason reason)
{
    // Reasons without a text of their own end silently, with no toast.
    QString text;
    switch (reason) {
    case OvAIVideoManager::ImageTooSmall:
        text = tr("添加失败，图片最小支持160*160");
        break;
    case OvAIVideoManager::FileTooLarge:
        text = tr("图片尺寸大于10M");
        break;
    case OvAIVideoManager::FileUnreadable:
        text = tr("添加失败，文件可能已经损坏或编码格式暂不支持");
        break;
    default:
        return;
    }
    OvToast::instance()->showStyledToast(text, this, 1, QStringLiteral("#ffffff"), QStringLiteral("#000000"),
                                         false, QString(), false, QPoint());
}

void AIVideoSetting::onDidClickCloseBtn(const QModelIndex &index)
{
    // The list may be rebuilt while the question is open (a download finishing): the entry is the one the
    // user saw, and it is removed only if the list still has it.
    const AIItem entry = entryAt(index);
    // Blank cells have no fileId, and there is nothing to delete behind them.
    if (entry.fileId.isEmpty())
        return;
    // The modal run below processes events, so this window can be destroyed before it returns. No
    // member may be touched afterwards until self has been checked.
    QPointer<AIVideoSetting> self(this);
    auto *dialog = new OvDialog(0, 0, nullptr, false, false);
    // The dialog has to outlive its own closing, since deleteLater is called on it after the modal
    // run.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setTitle(tr("删除图片"));
    dialog->setMessage(tr("背景图片删除后需重新上传，确定删除此图片？"));
    dialog->addButton(tr("取消"), 0, 0, 0);
    dialog->addButton(tr("确定"), 1, 0, 0);
    dialog->adjustSize();
    dialog->moveToCenter(nullptr);
    const int sign = ModalRun::exec(dialog);
    // Placed before the early return, so the dialog is freed on confirm, on cancel and when the
    // window has gone.
    dialog->deleteLater();
    if (!self || sign != 1)
        return;
    // Searches by fileId and does not reuse the index, which may point to a different entry by
    // now.
    for (int row = 0; row < m_models[0]->rowCount(); ++row) {
        for (int column = 0; column < m_models[0]->columnCount(); ++column) {
            const AIItem listed = entryAt(m_models[0]->index(row, column));
            if (listed.fileId == entry.fileId && listed.section == 0) {
                m_manager->removeItem(entry);
                return;
            }
        }
    }
    logMessage("UI", 3, "%s, %s is no longer listed", "AIVideoSetting::onDidClickCloseBtn",
               qUtf8Printable(entry.fileId));
}

// --- Level row ---

void AIVideoSetting::updateLevelRow(int section)
{
    // Only the section in front drives the row. An announcement for another tab is ignored here,
    // and the row catches up when that tab is opened and its section announced.
    if (section != ui->itemContainer->currentIndex())
        return;
    if (section == 0 || section == 3) {
        ui->effectLevel->hide();
        // isVisibleTo asks whether the flip controls would show if the indicator did. Plain
        // isVisible would be false whenever the indicator is hidden, and the indicator could then
        // never come back for their sake.
        ui->widgetIndicator->setVisible(ui->flipContainer->isVisibleTo(ui->widgetIndicator));
    } else {
        m_currentEffect = m_manager->selectedItem(section);
        // The row only shows the stored level: moving the slider here must not store it again.
        const QSignalBlocker blocker(ui->effectSlider);
        // A type of 0 or below means that no adjustable effect is chosen, so there is no level to
        // show.
        if (m_currentEffect.type <= 0) {
            ui->effectSlider->setValue(0);
            ui->effectLevel->hide();
            ui->widgetIndicator->setVisible(ui->flipContainer->isVisibleTo(ui->widgetIndicator));
        } else {
            ui->effectSlider->setValue(m_currentEffect.level);
            ui->widgetIndicator->show();
            ui->effectLevel->show();
            ui->effectLevel->setMaximumHeight(kLevelRowHeight);
        }
    }
    // Set here as well because the blocked slider cannot reach onEffectSliderChanged, which
    // otherwise keeps the button in step.
    ui->clearBtn->setEnabled(m_currentEffect.level > 0);
}

// Runs for changes made by the user. The new level is kept in m_currentEffect first, so that
// releasing the clear button later restores this value and not an older one.
void AIVideoSetting::onEffectSliderChanged(int value)
{
    // Tab 0 has no level, and the index is -1 when no tab is current; in both cases
    // m_currentEffect does not belong to what is shown.
    if (ui->itemContainer->currentIndex() <= 0)
        return;
    if (ui->clearBtn->isEnabled() != (value > 0))
        ui->clearBtn->setEnabled(value > 0);
    m_currentEffect.level = value;
    m_manager->setEffectLevel(m_currentEffect, true);
}

// Lets the user compare with the unaffected picture. The zero goes into a copy, so m_currentEffect
// and the slider keep the real level: at level 60, pressing sends 0 and releasing sends 60 again.
void AIVideoSetting::onPressClear()
{
    AIItem original = m_currentEffect;
    original.level = 0;
    m_manager->setEffectLevel(original, false);
}

void AIVideoSetting::onReleaseClear()
{
    m_manager->setEffectLevel(m_currentEffect, false);
}

// Creates the bubble on first use, then updates its text and position. hideEvent closes it, so the
// next drag after a reopening builds a new one.
void AIVideoSetting::showLevelBubble()
{
    if (!m_levelBubble) {
        m_levelBubble = new OvBubbleWidget(QString(), ui->effectLevel, 2, true);
        m_levelBubble->setContentsMargins(12, 4, 12, 4);
        // The bubble is the context object, so the connection ends with it and a rebuilt bubble
        // does not leave two handlers behind. The nested call finds the bubble already set and
        // does not connect again.
        connect(ui->effectSlider, &OvSlider::moveXPoint, m_levelBubble, [this](int x) {
            m_levelX = x;
            showLevelBubble();
        });
    }
    // sliderPosition follows the handle during a drag, even where value would lag behind without
    // tracking.
    m_levelBubble->setText(QString::number(ui->effectSlider->sliderPosition()), false);
    const int y = ui->effectSlider->mapToGlobal(QPoint(0, 0)).y();
    m_levelBubble->move(m_levelX - 15, y - m_levelBubble->height() + 6);
    m_levelBubble->show();
}

// --- Tips ---

OvBubbleWidget *AIVideoSetting::currentTip() const
{
    // Checks the background, beauty and filter tips in that order and gives null when none is
    // visible. The level bubble does not count as a tip.
    for (const QPointer<OvBubbleWidget> &tip : {m_vbTip, m_beautyTip, m_filterTip})
        if (tip && tip->isVisible())
            return tip;
    return nullptr;
}

// Takes the pointer by reference in order to clear it: the callers treat null as "build a new
// one". Deletion is deferred because this runs inside event handlers. Calling it with no tip does
// nothing.
void AIVideoSetting::closeTip(QPointer<OvBubbleWidget> &tip)
{
    if (!tip)
        return;
    tip->hide();
    tip->close();
    tip->deleteLater();
    tip = nullptr;
}

// Centred above the cell; in the first column flush with its left edge, and standalone in the last column
// flush with its right edge, so that the tip stays inside the window.
void AIVideoSetting::placeTip(OvBubbleWidget *tip, const QModelIndex &index, OvTableView *list,
                              int lastColumn)
{
    const QRect r = list->visualRect(index);
    const QPoint p = list->viewport()->mapToGlobal(r.topLeft());
    // The width and height used below are valid only after this.
    tip->adjustSize();
    int x = p.x() + r.width() / 2 - tip->width() / 2;
    // Distance from the tip's centre to the cell's centre, so that the arrow still points at the
    // cell when the tip is shifted. For a 100 pixel cell and a 160 pixel tip it is 50 - 80 = -30
    // in the first column and 80 - 50 = 30 in the last.
    int offset = 0;
    if (index.column() == 0) {
        x = p.x();
        offset = r.width() / 2 - tip->width() / 2;
    } else if (!m_embedded && index.column() == lastColumn) {
        x = p.x() + r.width() - tip->width();
        offset = tip->width() / 2 - r.width() / 2;
    }
    tip->setArrowOffset(offset);
    // The tip's lower edge ends 18 pixels below the top of the cell, so the two overlap slightly.
    tip->move(x, p.y() - tip->height() + 18);
    tip->raise();
    tip->show();
}

// Rebuilt on each hover because the two tiles that have a tip show different texts. The list has
// m_columns columns, hence the last one is m_columns - 1.
void AIVideoSetting::showBackgroundTip(const QModelIndex &index, const QString &text)
{
    closeTip(m_vbTip);
    m_vbTip = new OvBubbleWidget(text, ui->tabs[0], 2, true);
    m_vbTip->setText(text, false);
    placeTip(m_vbTip, index, ui->lists[0], m_columns - 1);
}

// Two tiles have a tip: the upload tile, and the blur tile while a digital human is available.
// Entering another tile hides a tip left from before.
void AIVideoSetting::onHoverEnter(const QModelIndex &index)
{
    const AIItem entry = entryAt(index);
    QString text;
    if (entry.type == -1 && !entry.fileId.isEmpty()) {
        text = tr("上传16:9比例图片效果最佳");
    } else if (entry.type == 0 && entry.fileId == QLatin1String("blur")) {
        if (!m_manager->isDigitalHumanAvailable())
            return;
        text = tr("使用虚拟形象时背景虚化不可用");
    } else {
        if (m_vbTip)
            m_vbTip->hide();
        return;
    }
    // A negative y means that the cell's top is scrolled out of the viewport, and a tip above it
    // would be detached from the list.
    if (ui->lists[0]->visualRect(index).y() < 0) {
        if (m_vbTip)
            m_vbTip->hide();
        return;
    }
    showBackgroundTip(index, text);
}

void AIVideoSetting::onHoverLeave(const QModelIndex &)
{
    closeTip(m_vbTip);
}

void AIVideoSetting::onBeautyTableViewHoverEnter(const QModelIndex &index)
{
    if (!m_manager->isDigitalHumanAvailable())
        return;
    const AIItem entry = entryAt(index);
    // No tip for blank cells, for the entry of type 0 or for a cell whose top is scrolled out of
    // view.
    if (entry.fileId.isEmpty() || entry.type == 0 || ui->lists[1]->visualRect(index).y() < 0) {
        if (m_beautyTip)
            m_beautyTip->hide();
        return;
    }
    // The text is the same for each cell, so an open bubble is only moved. Leaving a cell closes
    // it, and the next one is created with the text of the current language.
    if (!m_beautyTip) {
        const QString text = tr("使用虚拟形象时美颜效果不可用");
        m_beautyTip = new OvBubbleWidget(text, ui->tabs[1], 2, true);
        m_beautyTip->setText(text, false);
    }
    // Centred above every cell, whatever its column.
    const QRect r = ui->lists[1]->visualRect(index);
    const QPoint p = ui->lists[1]->viewport()->mapToGlobal(r.topLeft());
    m_beautyTip->adjustSize();
    m_beautyTip->move(p.x() + r.width() / 2 - m_beautyTip->width() / 2, p.y() - m_beautyTip->height() + 18);
    m_beautyTip->raise();
    m_beautyTip->show();
}

void AIVideoSetting::onBeautyTableViewHoverLeave(const QModelIndex &)
{
    closeTip(m_beautyTip);
}

void AIVideoSetting::onFilterTableViewHoverEnter(const QModelIndex &index)
{
    if (!m_manager->isDigitalHumanAvailable())
        return;
    const AIItem entry = entryAt(index);
    if (entry.fileId.isEmpty() || entry.type == 0 || ui->lists[2]->visualRect(index).y() < 0) {
        if (m_filterTip)
            m_filterTip->hide();
        return;
    }
    if (!m_filterTip) {
        const QString text = tr("使用虚拟形象时滤镜效果不可用");
        m_filterTip = new OvBubbleWidget(text, ui->tabs[2], 2, true);
        m_filterTip->setText(text, false);
    }
    // The filter list has m_columns + 2 columns, so its last one is m_columns + 1, here 5.
    placeTip(m_filterTip, index, ui->lists[2], m_columns + 1);
}

void AIVideoSetting::onFilterTableViewHoverLeave(const QModelIndex &)
{
    closeTip(m_filterTip);
}

// --- Digital-human tab, language and tab style ---

void AIVideoSetting::refreshDigitalHumanTab()
{
    // Tab 3 is hidden rather than removed, which keeps tab indexes equal to section numbers.
    ui->itemContainer->setTabVisible(3, m_canUseDigitalHuman);
    if (!m_beta) {
        m_beta = new SvgLabel(ui->itemContainer);
        m_beta->setObjectName(QStringLiteral("betaBadge"));
        m_beta->setIcon(QLatin1String(kBetaIcon), false);
        m_beta->setFixedSize(36, 16);
        m_beta->setScaledContents(true);
    }
    QTabBar *bar = ui->itemContainer->tabBar();
    // The badge is not part of the tab bar's layout: it is placed by hand at the bar's right edge,
    // so this method has to run again after anything that changes the tab widths, such as a new
    // language.
    m_beta->move(bar->x() + bar->width() - 10, 8);
    m_beta->raise();
    m_beta->setVisible(m_canUseDigitalHuman);
}

void AIVideoSetting::setCanUseVirtualBackground(bool canUse)
{
    m_canUseVirtualBackground = canUse;
}

void AIVideoSetting::setCanUseDigitalHuman(bool canUse)
{
    // Shows or hides the tab at once; the list itself waits for the next announcement of section
    // 3.
    m_canUseDigitalHuman = canUse;
    refreshDigitalHumanTab();
}

void AIVideoSetting::applyTabStyle()
{
    // isHidden is used because the constructor calls this before the window is shown, when
    // isVisible would be false even for a title bar that will appear. The wider gap is therefore
    // for the standalone window in English, and applyGeometry has to run first.
    if (!ui->titleView->isHidden() && currentAppLanguage() == QLatin1String("en_US"))
        ui->itemContainer->setStyleSheet(QStringLiteral("QTabBar::tab { margin-right: 5px; }"));
}

void AIVideoSetting::retranslate()
{
    ui->itemContainer->setTabText(0, tr("虚拟背景"));
    ui->itemContainer->setTabText(1, tr("美颜"));
    ui->itemContainer->setTabText(2, tr("滤镜"));
    if (m_canUseDigitalHuman)
        ui->itemContainer->setTabText(3, tr("虚拟形象"));
    ui->closeBtn->setToolTip(tr("关闭"));
    ui->closeBtn->setAccessibleName(tr("关闭"));
}

// Visits the other tabs and comes back, so that each list is announced again in the new language.
void AIVideoSetting::walkTabs()
{
    // Each step triggers currentChanged and with it a load. A route begins on a different tab,
    // since selecting the current one emits nothing, and ends on the remembered tab: from tab 0 it
    // is 1, 2, 3, 0, with 3 left out when digital humans are not allowed.
    const int remembered = ui->itemContainer->currentIndex();
    QList<int> walk;
    switch (remembered) {
    case 0:
        walk = {1, 2, 3, 0};
        break;
    case 1:
        walk = {3, 0, 1};
        break;
    case 2:
        walk = {0, 1, 3, 2};
        break;
    default:
        walk = {0, 1, 2, 3};
        break;
    }
    for (int index : qAsConst(walk)) {
        if (index == 3 && !m_canUseDigitalHuman)
            continue;
        ui->itemContainer->setCurrentIndex(index);
    }
}

void AIVideoSetting::changeEvent(QEvent *event)
{
    OvAIVideoSetting::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    ui->retranslateUi(this);
    // Taken before the tabs are hidden, because hiding the current tab makes Qt move to another
    // one.
    const int remembered = ui->itemContainer->currentIndex();
    retranslate();
    {
        // Hiding and showing the tabs makes the bar measure the new texts; it must not announce sections.
        const QSignalBlocker blocker(ui->itemContainer);
        for (int i = 0; i < 3; ++i) {
            ui->itemContainer->setTabVisible(i, false);
            ui->itemContainer->setTabVisible(i, true);
        }
        ui->itemContainer->setTabVisible(3, false);
        ui->itemContainer->setTabVisible(3, m_canUseDigitalHuman);
        // Still under the blocker. Only the tab widget's own signals are held back; its tab bar
        // keeps switching the pages, so the right page is in front again without a load.
        ui->itemContainer->setCurrentIndex(remembered);
    }
    ui->itemContainer->adjustSize();
    ui->itemContainer->tabBar()->adjustSize();
    ui->itemContainer->update();
    update();
    // Must stay outside the blocked scope above, or no section would be announced.
    walkTabs();
    refreshDigitalHumanTab();
    closeTip(m_vbTip);
    if (m_mirrorSwitch) {
        // The English captions need a wider switch than those of the other languages.
        m_mirrorSwitch->setFixedSize(currentAppLanguage() == QLatin1String("en_US") ? 200 : 144, 32);
        m_mirrorSwitch->setTextOn(tr("我看自己"));
        m_mirrorSwitch->setTextOff(tr("他人看我"));
    }
    applyTabStyle();
}

// --- Mirror controls ---

bool AIVideoSetting::mirrorControlsShown() const
{
    // The switch is created only when this holds, so m_mirrorSwitch may be used without a null
    // check behind this test and nowhere else.
    return m_embedded && !m_hideMirrorControls;
}

void AIVideoSetting::setupMirrorControls()
{
    if (!mirrorControlsShown()) {
        ui->widgetCbFlip->hide();
        ui->flipContainer->hide();
        return;
    }
    m_mirrorSwitch = new OvSwitchButton(this);
    m_mirrorSwitch->setObjectName(QStringLiteral("mirrorSwitch"));
    m_mirrorSwitch->setFixedSize(currentAppLanguage() == QLatin1String("en_US") ? 200 : 144, 32);
    m_mirrorSwitch->setTextOn(tr("我看自己"));
    m_mirrorSwitch->setTextOff(tr("他人看我"));
    ui->flipLayout->addWidget(m_mirrorSwitch, 0, Qt::AlignCenter);
    connect(m_mirrorSwitch, &OvSwitchButton::sigCheckedChanged, this,
            &AIVideoSetting::_onVideoFlipStateChanged);
    // clicked reports user action only. The setChecked call in refreshMirrorControls does not emit
    // it, so refreshing cannot write the setting back or loop.
    connect(ui->cbVideoFlip, &QCheckBox::clicked, this, &AIVideoSetting::_onFlipCheckedChanged);
    refreshMirrorControls();
}

// Brings the check box, the switch and the engine in line with the cached setting. The switch row
// is shown only while mirroring is on, and the indicator stays as long as either it or the level
// row needs it.
void AIVideoSetting::refreshMirrorControls()
{
    if (!mirrorControlsShown())
        return;
    const bool mirror = videoMirrorSetting();
    ui->cbVideoFlip->setChecked(mirror);
    ui->flipContainer->setVisible(mirror);
    ui->widgetIndicator->setVisible(mirror || ui->effectLevel->isVisibleTo(ui->widgetIndicator));
    ui->effectLevel->setFixedHeight(kLevelRowHeight);
    // With mirroring on, the engine gets the switch's present state. With it off, the switch
    // returns to the own view, so the next activation starts from there.
    if (mirror)
        m_engine->setLocalPreviewFlip(m_mirrorSwitch->isChecked());
    else
        m_mirrorSwitch->setChecked(true);
}

void AIVideoSetting::resetMirrorOnHide()
{
    if (!mirrorControlsShown())
        return;
    // A user who closed the window in the "others see me" position gets the own view back. The
    // call below writes the unchanged setting again, but its refresh also sends the flip to the
    // engine.
    if (videoMirrorSetting() && !m_mirrorSwitch->isChecked()) {
        m_mirrorSwitch->setChecked(true);
        _onFlipCheckedChanged(true);
    }
}

void AIVideoSetting::_onFlipCheckedChanged(bool checked)
{
    // The cache is written first because refreshMirrorControls reads it. When mirroring is turned
    // off the refresh resets only the switch, so the engine is told last, and that value stands
    // whatever the reset switch has signalled.
    OvCache::instance()->set(checked, cacheKeyVideoMirror());
    refreshMirrorControls();
    if (!checked)
        m_engine->setLocalPreviewFlip(false);
}

void AIVideoSetting::_onVideoFlipStateChanged(bool flip)
{
    m_engine->setLocalPreviewFlip(flip);
}

// --- Preview and camera state ---

void AIVideoSetting::showNoCameraToast()
{
    OvToast::instance()->showToast(ui->videoContainer, tr("未检测到可用摄像头，请插入后重试"));
}

// The standalone window is centred again on each show. Qt already reports the widget as visible
// inside showEvent, so the check in _showVideoWidget passes.
void AIVideoSetting::showEvent(QShowEvent *event)
{
    if (!m_embedded)
        moveToScreenCenter(nullptr);
    OvAIVideoSetting::showEvent(event);
    _showVideoWidget();
    refreshDigitalHumanTab();
}

void AIVideoSetting::_showVideoWidget()
{
    // onCameraListUpdated can arrive while the window is hidden. Taking a cell then would leave it
    // held, with no hideEvent coming to return it.
    if (!isVisible()) {
        logMessage("UI", 3, "%s, aivideosetting widget is hidden, will not display video widget",
                   "AIVideoSetting::_showVideoWidget");
        return;
    }
    const bool hasCamera = m_engine->cameraCount() > 0;
    if (!hasCamera) {
        ui->cameraPlaceholder->show();
        showNoCameraToast();
    } else {
        ui->cameraPlaceholder->hide();
    }
    refreshMirrorControls();
    updateLevelRow(ui->itemContainer->currentIndex());
    m_engine->refreshClientConfig();
    ui->widgetIndicator->raise();
    if (!m_videoWidget || !hasCamera)
        return;
    // Cancels a release still pending from a camera loss, so the cell held since then is used
    // again.
    m_releaseTimer->stop();
    // Takes a cell only when none is held. The engine may return none, so the steps after this
    // test for it again.
    if (!m_previewCell) {
        m_previewCell = m_engine->takePreviewCell();
        if (m_previewCell)
            m_videoWidget->layout()->addWidget(m_previewCell);
    }
    // The picture is shown 100 ms later, while the preview starts right away below. The cell is
    // checked again because the window may be hidden in between, and the timer is dropped if the
    // window is destroyed.
    QTimer::singleShot(100, this, [this] {
        if (!m_previewCell)
            return;
        m_videoWidget->show();
        m_previewCell->show();
    });
    startPreview();
}

void AIVideoSetting::startPreview()
{
    if (m_previewCell)
        m_engine->startPreview(m_previewCell, videoMirrorSetting());
}

void AIVideoSetting::stopPreview()
{
    if (m_previewCell)
        m_engine->stopPreview(m_previewCell);
}

void AIVideoSetting::releasePreviewCell()
{
    // Returning early without a cell lets hideEvent and the release timer both call this, in
    // either order. The pointer is cleared last, since the layout still needs it.
    if (!m_previewCell)
        return;
    m_videoWidget->hide();
    m_engine->releasePreviewCell(m_previewCell);
    m_videoWidget->layout()->removeWidget(m_previewCell);
    m_previewCell = nullptr;
}

void AIVideoSetting::hideEvent(QHideEvent *event)
{
    OvAIVideoSetting::hideEvent(event);
    // The mirror view is reset and the preview stopped while the cell is still held; stopPreview
    // would do nothing after the release. A hidden window gives the cell back at once, without the
    // delay used for a lost camera.
    resetMirrorOnHide();
    ui->cameraPlaceholder->show();
    stopPreview();
    releasePreviewCell();
    closeTip(m_levelBubble);
    logMessage("UI", 2, "out %s videoWidget :%p visible:  %d", "AIVideoSetting::hideEvent",
               static_cast<void *>(m_videoWidget), m_videoWidget && m_videoWidget->isVisible());
}

void AIVideoSetting::onCameraListUpdated(int count)
{
    // The preview stops immediately but the cell is kept for kReleaseDelayMs, so a camera that is
    // briefly unplugged does not cost a new cell.
    if (count <= 0) {
        ui->cameraPlaceholder->show();
        stopPreview();
        m_releaseTimer->start(kReleaseDelayMs);
        showNoCameraToast();
        return;
    }
    _showVideoWidget();
}

void AIVideoSetting::onDeviceError(int error)
{
    ui->cameraPlaceholder->show();
    stopPreview();
    m_releaseTimer->start(kReleaseDelayMs);
    // The preview is stopped for a hidden window too, but messages are raised only for a visible
    // one.
    if (!isVisible())
        return;
    switch (error) {
    case 2:
        // The answer comes back through onDialogClicked.
        m_promptFactory->showDialog(CameraPermission, this);
        break;
    case 3:
        OvToast::instance()->showToast(ui->videoContainer,
                                       tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"));
        break;
    default:
        logMessage("UI", 3, "%s, unhandled errors:%d", "AIVideoSetting::onDeviceError", error);
        break;
    }
}

void AIVideoSetting::onDialogClose(DialogStyle) {}

void AIVideoSetting::onDialogClicked(DialogStyle style, int sign)
{
    if (style != CameraPermission)
        return;
    // Button 1 opens the system's camera permission page; with another button the window takes the
    // focus back after the dialog.
    if (sign == 1)
        m_engine->openCameraPrivacy();
    else
        activateWindow();
}

void AIVideoSetting::moveEvent(QMoveEvent *event)
{
    OvAIVideoSetting::moveEvent(event);
    // The container is a window of its own and does not move along with this one, so its geometry
    // is renewed by hand. There may be no container, hence the test.
    if (OvContainerWidget *container = OvContainerWidget::containerOf(ui->videoContainer))
        container->refreshGeometry();
}

void AIVideoSetting::onCloseWindow()
{
    close();
}

bool AIVideoSetting::eventFilter(QObject *watched, QEvent *event)
{
    if (isVisible()) {
        // Swallowed so that the wheel over the tab bar cannot switch tabs, and with them sections,
        // by accident.
        if (watched == ui->itemContainer->tabBar() && event->type() == QEvent::Wheel)
            return true;
        if (watched == ui->effectSlider) {
            if (event->type() == QEvent::Enter)
                return true;
            // The bubble is hidden but not destroyed when the pointer leaves the slider, so the
            // next drag reuses it.
            if (event->type() == QEvent::Leave) {
                if (m_levelBubble)
                    m_levelBubble->hide();
                return true;
            }
        }
    }
    return OvAIVideoSetting::eventFilter(watched, event);
}
