/*
 * Builds and runs the form in which a listener picks an interpretation channel and decides about
 * the original audio. The choice lives in m_languageId, where -1 stands for no channel, and in
 * m_closeOriginal. Both are read from the adapter on construction and in refresh(), changed by row
 * clicks in onCheckStateChanged, and sent back on confirmation. The volume goes another way: the
 * slider writes it to the adapter as it moves. Code that changes either field has to call
 * showVolumeControls() afterwards, since the slider's visibility depends on both.
 */
#include "translationdialog.h"

#include "translateadapator.h"
#include "translatelanguages.h"

#include <applanguage.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QString channelName(const Translate::TranslationChannel &channel)
{
    // Only an interface language of exactly zh_CN gets the Chinese name; every other one gets the
    // English name.
    return QString::fromStdString(currentAppLanguage() == QLatin1String("zh_CN") ? channel.nameCn
                                                                                 : channel.nameEn);
}

// A channel's row kind: its language's, or one of its own for a language the client does not know.
int channelArea(const Translate::TranslationChannel &channel)
{
    // The lookup goes by the English name whatever the interface language is, so a row's kind does
    // not change with its text.
    return Translate::languageAreaForName(channel.nameEn);
}

QFrame *horizontalLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return line;
}

QScrollArea *scrollArea(QWidget *parent, const char *name, QWidget *contents)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QLatin1String(name));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Base);
    contents->setBackgroundRole(QPalette::Base);
    // The scroll area takes ownership here, which is why callers create the contents without a
    // parent. They also give them a layout first, as Qt requires.
    area->setWidget(contents);
    return area;
}

} // namespace

TranslationDialog::TranslationDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    // The form comes first because it creates the rows, labels and slider that the rest of the
    // constructor uses.
    buildForm();
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_TranslationDialog.qss"));
    setWindowTitle(tr("同声传译"));

    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    m_languageId = adapter->lastLanguageId();
    m_closeOriginal = adapter->isCloseOriginal();

    for (TranslateItemView *row : {m_closeTranslate, m_closeOriginalRow, m_openOriginalRow})
        connect(row, &TranslateItemView::checkStateChanged, this, &TranslationDialog::onCheckStateChanged);
    setOriginalRowsDisabled(m_languageId == -1);
    checkOriginal(m_closeOriginal);
    m_closeTranslate->setChecked(m_languageId == -1);
    // Reads m_languageId to mark the current row, so it has to follow the assignment above. The
    // dialog is still hidden, so its height is fitted later, in showEvent.
    rebuildChannelRows();

    m_voiceSmall->setPixmap(QPixmap(QStringLiteral(":/res/meeting/tranlate/icon -voicesmall@3x.png")));
    m_voiceBig->setPixmap(QPixmap(QStringLiteral(":/res/meeting/tranlate/icon-voicebig@3x.png")));
    showVolumeControls();

    m_slider->setRange(0, 100);
    // Set before the connection is made, so this start value is not written to the adapter.
    m_slider->setValue(50);
    connect(m_slider, &QSlider::valueChanged, this, &TranslationDialog::sliderValueChanged);
    // A volume of 0.75 moves the slider to 75, and the slot writes 0.75 back; 0.5 gives 50, where
    // the slider already stands, so no signal comes.
    m_slider->setValue(int(adapter->originalVolume() * 100));
    m_slider->setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_tranlationSlider.qss")));
}

void TranslationDialog::buildForm()
{
    // Title bar, channel choice, original-audio rows and button are stacked in one column. Only
    // the channel choice has a stretch factor, so extra dialog height goes to it, which
    // fitChannelRows() counts on.
    setObjectName(QStringLiteral("TranslationDialog"));
    resize(436, 351);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_4"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto *column = new QVBoxLayout(frame);
    column->setObjectName(QStringLiteral("verticalLayout_7"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    auto *titleBar = new QWidget(frame);
    titleBar->setObjectName(QStringLiteral("widget"));
    titleBar->setFixedHeight(22);
    auto *titleColumn = new QVBoxLayout(titleBar);
    titleColumn->setObjectName(QStringLiteral("verticalLayout"));
    titleColumn->setSpacing(0);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(tr("同声传译"), titleBar);
    title->setObjectName(QStringLiteral("title"));
    title->setAlignment(Qt::AlignCenter);
    titleColumn->addWidget(title);
    titleColumn->addWidget(horizontalLine(titleBar, "line"));
    column->addWidget(titleBar);

    auto *choose = new QVBoxLayout;
    choose->setObjectName(QStringLiteral("verticalLayout_2"));
    choose->setSpacing(14);
    choose->setContentsMargins(20, 20, 0, 0);
    auto *chooseLabel = new QLabel(tr("请选择翻译语言通道"), frame);
    chooseLabel->setObjectName(QStringLiteral("choose_label"));
    QFont bold = chooseLabel->font();
    bold.setWeight(87);
    chooseLabel->setFont(bold);
    choose->addWidget(chooseLabel);
    // The fixed rows carry -1 as their language id; onCheckStateChanged tells them apart by area
    // and does not read the id for them.
    m_closeTranslate = new TranslateItemView(frame, tr("关闭翻译通道"), TranslateItemView::CloseChannel, -1);
    m_closeTranslate->setObjectName(QStringLiteral("close_translate"));
    choose->addWidget(m_closeTranslate);
    auto *areaContents = new QWidget;
    areaContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    auto *areaColumn = new QVBoxLayout(areaContents);
    areaColumn->setObjectName(QStringLiteral("verticalLayout_6"));
    areaColumn->setSpacing(16);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    // Channel rows get a layout of their own inside the contents, so rebuildChannelRows() can
    // empty it without touching anything around it.
    m_areaLayout = new QVBoxLayout;
    m_areaLayout->setObjectName(QStringLiteral("area_verticalLayout"));
    m_areaLayout->setSpacing(16);
    areaColumn->addLayout(m_areaLayout);
    m_areaScroll = scrollArea(frame, "area_scrollArea", areaContents);
    m_areaScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    choose->addWidget(m_areaScroll, 1);
    choose->addWidget(horizontalLine(frame, "line2"));
    column->addLayout(choose, 1);

    auto *originalWidget = new QWidget(frame);
    originalWidget->setObjectName(QStringLiteral("widget1"));
    auto *originalColumn = new QVBoxLayout(originalWidget);
    originalColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    originalColumn->setSpacing(0);
    originalColumn->setContentsMargins(0, 0, 0, 10);
    auto *originalContents = new QWidget;
    originalContents->setObjectName(QStringLiteral("scrollAreaWidgetContents_3"));
    auto *originalRows = new QVBoxLayout(originalContents);
    originalRows->setObjectName(QStringLiteral("verticalLayout_5"));
    originalRows->setSpacing(16);
    originalRows->setContentsMargins(20, 25, 20, 0);
    m_closeOriginalRow =
        new TranslateItemView(originalContents, tr("关闭原音"), TranslateItemView::CloseOriginal, -1);
    m_closeOriginalRow->setObjectName(QStringLiteral("close_original"));
    originalRows->addWidget(m_closeOriginalRow);
    auto *openRow = new QWidget(originalContents);
    openRow->setObjectName(QStringLiteral("widget2"));
    auto *openLayout = new QHBoxLayout(openRow);
    openLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    openLayout->setSpacing(0);
    openLayout->setContentsMargins(0, 0, 0, 0);
    m_openOriginalRow = new TranslateItemView(openRow, tr("开启原音"), TranslateItemView::OpenOriginal, -1);
    m_openOriginalRow->setObjectName(QStringLiteral("open_original"));
    m_openOriginalRow->setFixedWidth(m_openOriginalRow->sizeHint().width());
    openLayout->addWidget(m_openOriginalRow);
    openLayout->addSpacerItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_voiceSmall = new QLabel(openRow);
    m_voiceSmall->setObjectName(QStringLiteral("voice_image"));
    m_voiceSmall->setFixedSize(17, 17);
    m_voiceSmall->setScaledContents(true);
    openLayout->addWidget(m_voiceSmall);
    m_slider = new QSlider(Qt::Horizontal, openRow);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    m_slider->setFixedWidth(166);
    openLayout->addWidget(m_slider);
    openLayout->addSpacerItem(new QSpacerItem(4, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_voiceBig = new QLabel(openRow);
    m_voiceBig->setObjectName(QStringLiteral("voice_image1"));
    m_voiceBig->setFixedSize(21, 17);
    m_voiceBig->setScaledContents(true);
    openLayout->addWidget(m_voiceBig);
    openLayout->addStretch();
    originalRows->addWidget(openRow);
    // The original-audio rows keep their own height; the channel list takes what is left.
    QScrollArea *originalScroll = scrollArea(originalWidget, "original_scrollArea", originalContents);
    // Measured once both rows are in and while the slider and icons still count, so hiding them
    // later does not change the height of this block.
    originalScroll->setFixedHeight(originalContents->sizeHint().height());
    originalColumn->addWidget(originalScroll);
    column->addWidget(originalWidget);

    auto *bottom = new QWidget(frame);
    bottom->setObjectName(QStringLiteral("bottom_widget"));
    auto *bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setObjectName(QStringLiteral("horizontalLayout"));
    bottomLayout->setContentsMargins(0, 0, 20, 0);
    bottomLayout->addStretch();
    auto *sure = new QPushButton(tr("确定"), bottom);
    sure->setObjectName(QStringLiteral("sure_btn"));
    sure->setMinimumSize(80, 32);
    sure->setMaximumWidth(80);
    bottomLayout->addWidget(sure);
    column->addWidget(bottom);
    // The slot's name also fits Qt's on_object_signal pattern, so calling connectSlotsByName on
    // this dialog as well would make one click confirm twice.
    connect(sure, &QPushButton::clicked, this, &TranslationDialog::on_sure_btn_clicked);

    setTitleBar(titleBar);
}

void TranslationDialog::refresh()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    m_languageId = adapter->lastLanguageId();
    m_closeOriginal = adapter->isCloseOriginal();
    // A channel the administrator assigned since opening makes the original rows usable again.
    setOriginalRowsDisabled(m_languageId == -1);
    m_closeTranslate->setChecked(m_languageId == -1);
    rebuildChannelRows();
    // Without a channel the original is what the listener hears, so it is shown as open whatever
    // the adapter reports.
    if (m_languageId < 1)
        m_closeOriginal = false;
    checkOriginal(m_closeOriginal);
    showVolumeControls();
}

void TranslationDialog::rebuildChannelRows()
{
    // takeAt hands over the item, so both it and its widget are deleted; the stretch at the end
    // has no widget, and deleting null does nothing. The rows die at once, so this must not be
    // called from a signal of one of them.
    while (QLayoutItem *item = m_areaLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
    QWidget *contents = m_areaLayout->parentWidget();
    for (const Translate::TranslationChannel &channel :
         Translate::TransLateAdapator::instance()->currentTranslation().channels) {
        auto *row =
            new TranslateItemView(contents, channelName(channel), channelArea(channel), channel.languageId);
        // Marked before the connection is made, so setting the start state cannot reach
        // onCheckStateChanged.
        row->setChecked(channel.languageId == m_languageId);
        connect(row, &TranslateItemView::checkStateChanged, this, &TranslationDialog::onCheckStateChanged);
        m_areaLayout->addWidget(row);
        m_rows.append(row);
    }
    // Keeps a short list at the top. The loop above removes it with the rows, so each rebuild adds
    // it again.
    m_areaLayout->addStretch();
    // A hidden dialog is fitted in showEvent; one already on screen has to grow now.
    if (isVisible())
        fitChannelRows();
}

// The channel list has no scroll bar: the dialog grows by what its rows need beyond the form's height.
// Only a list taller than the screen allows gets a scroll bar, so that every channel can be reached.
void TranslationDialog::fitChannelRows()
{
    // Finishes pending layout work, so that the viewport height read next is up to date.
    layout()->activate();
    // For example, rows needing 300 pixels in a viewport of 180 leave 120 missing, and a dialog
    // 351 high grows to 471. If the screen offers just 450, the height stops there and the scroll
    // bar is allowed. With nothing missing the dialog keeps its height; it does not shrink.
    const int needed = m_areaScroll->widget()->sizeHint().height() - m_areaScroll->viewport()->height();
    if (needed <= 0)
        return;
    int height = this->height() + needed;
    const QScreen *screen = this->screen();
    const bool tooTall = screen && height > screen->availableGeometry().height();
    if (tooTall)
        height = screen->availableGeometry().height();
    m_areaScroll->setVerticalScrollBarPolicy(tooTall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    resize(width(), height);
}

void TranslationDialog::showEvent(QShowEvent *event)
{
    fitChannelRows();
    BaseFramelessDialog::showEvent(event);
}

void TranslationDialog::onCheckStateChanged(bool ischecked, TranslateItemView::Area area, int languageId)
{
    // An uncheck carries the same area and id as a check, so without this return switching a row
    // off would choose it.
    if (!ischecked)
        return;
    switch (area) {
    case TranslateItemView::CloseOriginal:
        checkOriginal(true);
        break;
    case TranslateItemView::OpenOriginal:
        checkOriginal(false);
        break;
    case TranslateItemView::CloseChannel:
        m_closeTranslate->setChecked(true);
        for (TranslateItemView *row : qAsConst(m_rows))
            row->setChecked(false);
        // The original goes back to open along with the block; otherwise the listener would have a
        // closed original and no usable row to reopen it.
        setOriginalRowsDisabled(true);
        checkOriginal(false);
        m_languageId = -1;
        break;
    default:
        // Rows are told apart by their channel, so two channels of one language (or two unknown ones)
        // are still two choices.
        m_closeTranslate->setChecked(false);
        for (TranslateItemView *row : qAsConst(m_rows))
            row->setChecked(row->languageId() == languageId);
        // m_closeOriginal is left alone, so going from one language to another keeps the decision
        // about the original.
        setOriginalRowsDisabled(false);
        m_languageId = languageId;
        break;
    }
    showVolumeControls();
}

void TranslationDialog::on_sure_btn_clicked()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    // In these cases the slider is hidden, so the volume returns to one half instead of keeping a
    // value the user can no longer see or change.
    if (m_languageId <= 0 || m_closeOriginal)
        adapter->setOriginalVolume(0.5f);
    adapter->sendLanguageConfig(m_languageId, m_closeOriginal, true);
    emit sigTranslateDialogClose();
}

void TranslationDialog::sliderValueChanged(int value)
{
    // Applied as the slider moves, without waiting for confirmation. Dividing by a float keeps the
    // fraction: 30 becomes 0.3, where whole-number division would give 0.
    Translate::TransLateAdapator::instance()->setOriginalVolume(value / 100.0f);
}

void TranslationDialog::setOriginalRowsDisabled(bool disabled)
{
    m_closeOriginalRow->setDisabled(disabled);
    m_openOriginalRow->setDisabled(disabled);
}

void TranslationDialog::checkOriginal(bool close)
{
    // The two rows act as a pair: setting both marks together leaves one checked and the other
    // not. The volume controls are not touched here, so callers update them afterwards.
    m_closeOriginal = close;
    m_closeOriginalRow->setChecked(close);
    m_openOriginalRow->setChecked(!close);
}

void TranslationDialog::showVolumeControls()
{
    // The volume matters when the original plays beside a channel: language 3 with the original
    // open shows the controls, while -1 or a closed original hides them.
    const bool shown = m_languageId >= 1 && !m_closeOriginal;
    m_voiceSmall->setVisible(shown);
    m_voiceBig->setVisible(shown);
    m_slider->setVisible(shown);
}
