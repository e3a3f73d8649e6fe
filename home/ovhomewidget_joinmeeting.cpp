/*
 * Builds the join-meeting window and carries its input through to sigMeetingStart: a number field
 * with a history popup, a name field, a camera preview and mute switches. The two mute flags and
 * m_fullName are the state that joining uses; the buttons, preview and prompt mirror the flags,
 * while the name field may show a shortened copy. A press on join runs the name checks, may detour
 * through a prompt about default settings, and ends in emitJoin. The preview cell comes from the
 * engine, so setEngine has to run before the window is shown for a preview to appear. The popup,
 * prompt and tooltips are created on demand and dropped when closed.
 */
#include "ovhomewidget_joinmeeting.h"

#include "meetingentryresources.h"
#include "ovhomewidget.h"
#include "ovjoinmeetingengine.h"
#include "recentmeetingpopup.h"

#include <appnametitle.h>
#include <baselineedit.h>
#include <buttonhoverwatcher.h>
#include <cachekeys.h>
#include <dialogfactory.h>
#include <displaynamerule.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovcontainerwidget.h>
#include <ovdialog.h>
#include <ovframelessdefs.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <rooksdkqtrecords.h>
#include <sharingdefaults.h>
#include <systemsettingsopener.h>

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int joinWindowWidth = 636;
constexpr int joinWindowHeight = 626;
// Extra height while the error line is visible. The window goes from 626 to 646 and back, and
// setupUi sets the maximum height to the same sum.
constexpr int joinErrorGrowth = 20;
// Height taken off the window when the name row is hidden, so 626 becomes 576.
constexpr int joinNameRowHeight = 50;
constexpr int joinNameMaxLength = 40;
const char joinEmptyFieldStyle[] = " border:none; color:rgba(20, 30, 49, 192); font: 14px";
const char joinFilledFieldStyle[] = " border:none; color:rgb(20, 30, 49); font: 14px";

// Returns a reference to the static pointer, so that setSystemSettingsOpener can swap the opener
// by assigning to the result. The choice is shared by all windows of this class.
ISystemSettingsOpener *&joinSettingsOpener()
{
    static SystemSettingsOpener logging([](const QString &line) {
        const QByteArray text = line.toUtf8();
        // The line goes in as an argument to "%s" rather than as the format, so a percent sign in
        // it is printed as it stands.
        logMessage("UI", 2, "%s", text.constData());
    });
    static ISystemSettingsOpener *current = &logging;
    return current;
}

QString joinThemeB1()
{
    return OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
}

QPushButton *joinSwitchButton(QWidget *parent, const char *name, const QSize &iconSize)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(72, 40);
    button->setIconSize(iconSize);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame *joinFieldFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setMinimumSize(560, 40);
    frame->setFixedHeight(40);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// A style sheet rule that selects on a dynamic property is not evaluated again when the property
// changes. Unpolishing and polishing makes the style match the rules anew, which the isMute
// property of the switches needs.
void joinRepolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
} // namespace

OvHomeWidget_JoinMeeting::OvHomeWidget_JoinMeeting(QWidget *parent, bool cameraOff, bool microphoneOff)
    : BaseFramelessWidget(parent)
    , m_microphoneOff(microphoneOff)
    , m_cameraOff(cameraOff)
{
    // Registering the type lets RecentMeetingInfo travel through queued signal connections, where
    // Qt has to copy arguments by type name.
    qRegisterMetaType<RecentMeetingInfo>("RecentMeetingInfo");
    // This has to come first: the title bar, line edit, preview and button setup below all use
    // widgets created here.
    setupUi();
    AppNameTitle::follow(this);
    setTitleBar(m_titleBar, false);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingEntryResources::joinMeetingStyleSheet))));
    m_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    m_promptFactory = new DialogFactory(this);
    m_promptFactory->setParent(this);
    setupLineEdits();
    setupPreview();
    setupButtons();
    // Registered after the widgets exist, because onCloudConfigChanged works on the audio and
    // video switches directly.
    OvCloudConfigPresenter::instance()->registerInterface(
        this,
        {QStringLiteral("showVideoSettings"), QStringLiteral("showAudioSettings"),
         QStringLiteral("audioMuteDefault"), QStringLiteral("videoMuteDefault")},
        this);
}

OvHomeWidget_JoinMeeting::~OvHomeWidget_JoinMeeting()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // Adding the cell to the preview layout makes it a child of m_render. It is taken out and
    // returned to the engine here, before the QWidget destructor goes on to delete the remaining
    // children.
    if (m_previewCell) {
        if (OvContainerWidget *container = OvContainerWidget::containerOf(m_render))
            container->removeWidget(m_previewCell);
        m_previewLayout->removeWidget(m_previewCell);
        if (m_engine)
            m_engine->releasePreviewCell(m_previewCell);
    }
}

// Stores the engine without taking ownership; null is allowed and empties the name. If setText
// changes the field, nameTextChanged stores the name again, now cut to the field's 40 characters.
void OvHomeWidget_JoinMeeting::setEngine(OvJoinMeetingEngine *engine)
{
    m_engine = engine;
    m_fullName = engine ? engine->displayName() : QString();
    m_name->setText(m_fullName);
}

RecentMeetingPopup *OvHomeWidget_JoinMeeting::historyPopup() const
{
    return m_popup;
}

OvDialog *OvHomeWidget_JoinMeeting::defaultJoinPrompt() const
{
    return m_prompt;
}

OvBubbleWidget *OvHomeWidget_JoinMeeting::cameraTooltip() const
{
    return m_cameraTip;
}

OvBubbleWidget *OvHomeWidget_JoinMeeting::microphoneTooltip() const
{
    return m_microphoneTip;
}

void OvHomeWidget_JoinMeeting::setSystemSettingsOpener(ISystemSettingsOpener *opener)
{
    // Initialised on the first call, before the assignment below, so it captures the logging
    // opener. Passing null later can therefore restore it. A replacement is kept as a raw pointer
    // and has to stay alive until it is replaced.
    static ISystemSettingsOpener *const standard = joinSettingsOpener();
    joinSettingsOpener() = opener ? opener : standard;
}

void OvHomeWidget_JoinMeeting::setupUi()
{
    setObjectName(QStringLiteral("OvHomeWidget_JoinMeeting"));
    resize(joinWindowWidth, joinWindowHeight);
    setMinimumSize(joinWindowWidth, joinWindowHeight);
    // The maximum leaves room for the error line. Later setFixedHeight calls overwrite both the
    // minimum and maximum height, so these limits hold just until the first of them.
    setMaximumSize(joinWindowWidth, joinWindowHeight + joinErrorGrowth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("true_widget"));
    verticalLayout->addWidget(trueWidget);
    auto *verticalLayout_2 = new QVBoxLayout(trueWidget);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    m_titleBar = new QWidget(trueWidget);
    m_titleBar->setObjectName(QStringLiteral("widget_title"));
    m_titleBar->setFixedHeight(35);
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->addItem(new QSpacerItem(584, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new ImageButton(m_titleBar);
    m_close->setObjectName(QStringLiteral("bt_close"));
    m_close->setFixedSize(46, 32);
    m_close->setIconSize(QSize(46, 32));
    titleLayout->addWidget(m_close, 0, Qt::AlignTop);
    verticalLayout_2->addWidget(m_titleBar);

    m_main = new QWidget(trueWidget);
    m_main->setObjectName(QStringLiteral("widget_main"));
    m_mainLayout = new QVBoxLayout(m_main);
    m_mainLayout->setSpacing(6);
    m_mainLayout->setContentsMargins(32, 16, 32, 32);
    m_title = new QLabel(m_main);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_title->setFixedHeight(36);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(24);
    titleFont.setWeight(QFont::Normal);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_mainLayout->addWidget(m_title);

    m_numberFrame = joinFieldFrame(m_main, "frame");
    auto *numberLayout = new QHBoxLayout(m_numberFrame);
    numberLayout->setSpacing(7);
    numberLayout->setContentsMargins(6, 1, 0, 1);
    m_numberLabel = new QLabel(m_numberFrame);
    m_numberLabel->setObjectName(QStringLiteral("label_confNum"));
    auto *splitLine = new QPushButton(m_numberFrame);
    splitLine->setObjectName(QStringLiteral("splitLine"));
    splitLine->setFixedSize(1, 20);
    m_number = new BaseLineEdit(m_numberFrame);
    m_number->setObjectName(QStringLiteral("lineEdit"));
    m_number->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    numberLayout->addWidget(m_numberLabel, 1);
    numberLayout->addWidget(splitLine, 1);
    numberLayout->addWidget(m_number, 6);
    m_mainLayout->addWidget(m_numberFrame);

    m_nameFrame = joinFieldFrame(m_main, "frame_2");
    auto *nameLayout = new QHBoxLayout(m_nameFrame);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    nameLayout->setSpacing(7);
    nameLayout->setContentsMargins(6, 1, 0, 1);
    m_nameLabel = new QLabel(m_nameFrame);
    m_nameLabel->setObjectName(QStringLiteral("label_Name"));
    auto *splitLine2 = new QPushButton(m_nameFrame);
    splitLine2->setObjectName(QStringLiteral("splitLine2"));
    splitLine2->setFixedSize(1, 20);
    m_name = new BaseLineEdit(m_nameFrame);
    m_name->setObjectName(QStringLiteral("lineEdit_Name"));
    m_name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // setText obeys this limit too, so a longer name from the engine or from setDisplayName is cut
    // to 40 characters.
    m_name->setMaxLength(joinNameMaxLength);
    nameLayout->addWidget(m_nameLabel, 1);
    nameLayout->addWidget(splitLine2, 1);
    nameLayout->addWidget(m_name, 6);
    m_mainLayout->addWidget(m_nameFrame);

    for (QLabel *label : {m_numberLabel, m_nameLabel}) {
        label->setFixedWidth(62);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_error = new QLabel(m_main);
    m_error->setObjectName(QStringLiteral("label_error"));
    m_error->setFixedHeight(18);
    m_error->setStyleSheet(QStringLiteral("color: rgb(255, 82, 82);"));
    m_error->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps Qt from guessing that a message is rich text and interpreting markup in it.
    m_error->setTextFormat(Qt::PlainText);
    m_mainLayout->addWidget(m_error);
    // Kept as a member because showNameError and clearNameError change its size together with the
    // label's visibility.
    m_errorSpacer = new QSpacerItem(20, 7, QSizePolicy::Fixed, QSizePolicy::Minimum);
    m_mainLayout->addItem(m_errorSpacer);

    m_render = new QWidget(m_main);
    m_render->setObjectName(QStringLiteral("widget_render"));
    m_render->setFixedHeight(315);
    m_render->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_mainLayout->addWidget(m_render);
    m_mainLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *buttonRow = new QWidget(m_main);
    buttonRow->setObjectName(QStringLiteral("widget_button"));
    buttonRow->setMinimumHeight(40);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setSpacing(8);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_audio = joinSwitchButton(buttonRow, "button_audio", QSize(24, 24));
    m_video = joinSwitchButton(buttonRow, "button_video", QSize(24, 24));
    m_beauty = joinSwitchButton(buttonRow, "button_beauty", QSize(24, 20));
    buttonLayout->addWidget(m_audio);
    buttonLayout->addWidget(m_video);
    buttonLayout->addWidget(m_beauty);
    buttonLayout->addItem(new QSpacerItem(130, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_join = new QPushButton(buttonRow);
    m_join->setObjectName(QStringLiteral("button_join"));
    m_join->setMaximumHeight(40);
    m_join->setMinimumHeight(40);
    buttonLayout->addWidget(m_join);
    m_mainLayout->addWidget(buttonRow);
    verticalLayout_2->addWidget(m_main);
    // Texts are set in one place, which changeEvent calls again when the language changes. It
    // needs every widget above to exist.
    retranslateUi();
}

void OvHomeWidget_JoinMeeting::retranslateUi()
{
    m_title->setText(tr("加入会议"));
    m_numberLabel->setText(tr("  会议号"));
    m_nameLabel->setText(tr(" 您的名称"));
    m_join->setText(tr("加入会议"));
    m_number->setPlaceholderText(tr("请输入云会议号或终端号"));
    m_name->setPlaceholderText(tr("请输入您的名字"));
    m_audio->setAccessibleName(tr("静音"));
    m_video->setAccessibleName(tr("关闭摄像头"));
    m_beauty->setAccessibleName(tr("虚拟背景"));
    m_close->setAccessibleName(tr("关闭"));
}

void OvHomeWidget_JoinMeeting::setupLineEdits()
{
    const QString labelStyle = QStringLiteral("color: rgba(20, 30, 49, 102);  font: 14px");
    m_numberLabel->setStyleSheet(labelStyle);
    m_nameLabel->setStyleSheet(labelStyle);
    m_number->setClearButtonMargin(9);
    m_number->useSvgClearIcons();
    m_number->setClearButtonSize(QSize(20, 20));
    m_number->setStyleSheet(
        QStringLiteral(" border:none;selection-background-color:%1; color:rgba(20, 30, 49, 192); font: 14px")
            .arg(joinThemeB1()));
    // Both fields feed the same textChanged slot, which tells them apart by sender().
    connect(m_number, &QLineEdit::textChanged, this, &OvHomeWidget_JoinMeeting::textChanged);
    connect(m_number, &QLineEdit::returnPressed, this, &OvHomeWidget_JoinMeeting::onJoinButtonClicked);
    // The border follows the focus: theme colour while editing, grey otherwise. The selector uses
    // the object name given in setupUi, so renaming the frame there would lose the border; the
    // name row below works the same way with frame_2.
    connect(m_number, &BaseLineEdit::focusIn, this, [this] {
        m_numberFrame->setStyleSheet(
            QStringLiteral("QFrame#frame{border-radius:3px; border:1px solid %1}").arg(joinThemeB1()));
    });
    connect(m_number, &BaseLineEdit::focusOut, this, [this] {
        m_numberFrame->setStyleSheet(
            QStringLiteral("QFrame#frame{border-radius:3px; border:1px solid #33141E31}"));
    });
    m_name->setClearButtonMargin(14);
    m_name->useSvgClearIcons();
    m_name->setClearButtonSize(QSize(20, 20));
    m_name->setStyleSheet(QString::fromLatin1(joinEmptyFieldStyle));
    connect(m_name, &QLineEdit::textChanged, this, &OvHomeWidget_JoinMeeting::textChanged);
    connect(m_name, &QLineEdit::returnPressed, this, &OvHomeWidget_JoinMeeting::onJoinButtonClicked);
    connect(m_name, &BaseLineEdit::focusIn, this, [this] {
        m_nameFrame->setStyleSheet(
            QStringLiteral("QFrame#frame_2{border-radius:3px; border:1px solid %1}").arg(joinThemeB1()));
        // Copied because setText can run nameTextChanged, which assigns to m_fullName while the
        // same string would still be in use as the argument. Restoring the full name here undoes
        // the shortening done on focus loss, so the user edits the real text.
        const QString full = m_fullName;
        m_name->setText(full);
    });
    connect(m_name, &BaseLineEdit::focusOut, this, [this] {
        m_nameFrame->setStyleSheet(
            QStringLiteral("QFrame#frame_2{border-radius:3px; border:1px solid #33141E31}"));
        const QString full = m_fullName;
        // Without the blocker the shortened text would reach nameTextChanged and replace
        // m_fullName, and the user would join under a name ending in an ellipsis.
        const QSignalBlocker block(m_name);
        // Ten pixels are held back from the field's width: a field 400 pixels wide shortens names
        // that need more than 390.
        m_name->setText(m_name->fontMetrics().elidedText(full, Qt::ElideRight, m_name->width() - 10));
    });
    m_error->hide();
    m_errorSpacer->changeSize(20, 7, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void OvHomeWidget_JoinMeeting::setupPreview()
{
    setFramelessAttribute(OvFL::WMCombineStartMoved);
    m_previewLayout = new QHBoxLayout(m_render);
    m_previewLayout->setContentsMargins(0, 0, 0, 0);
    m_previewLayout->setSpacing(0);
    // The container may be null, so the code that looks it up later checks for that too. The
    // filter on it lets eventFilter see its stacking changes.
    if (OvContainerWidget *container = OvContainerWidget::create(m_render)) {
        container->installEventFilter(this);
        container->hide();
        container->setAttribute(Qt::WA_TranslucentBackground, false);
    }
    m_render->installEventFilter(this);
    // The window filters its own events as well, so that eventFilter also gets its ZOrderChange
    // with watched equal to this.
    installEventFilter(this);
}

void OvHomeWidget_JoinMeeting::setupButtons()
{
    updateVideoButton();
    connect(m_video, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::onCameraClicked);
    // In showTooltip and closeTooltip, true stands for the camera switch and false for the
    // microphone switch.
    m_video->installEventFilter(new ButtonHoverWatcher(
        m_video, [this] { showTooltip(true); }, [this] { closeTooltip(true); }));
    updateAudioButton();
    connect(m_audio, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::onMicrophoneClicked);
    m_audio->installEventFilter(new ButtonHoverWatcher(
        m_audio, [this] { showTooltip(false); }, [this] { closeTooltip(false); }));
    connect(m_beauty, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::sigOpenAIVideoSetting);
    connect(m_join, &QPushButton::clicked, this, &OvHomeWidget_JoinMeeting::onJoinButtonClicked);
    // stopCameraPreview also sets m_cameraOff, so the next showing starts with the camera off
    // unless resetMuteFlags or a configuration change sets the flag again in between.
    connect(m_close, &QPushButton::clicked, this, [this] {
        stopCameraPreview();
        close();
        closeHistoryPopup();
    });
    connect(m_number, &BaseLineEdit::clicked, this, &OvHomeWidget_JoinMeeting::toggleHistoryPopup);
    // Stays disabled until numberTextChanget sees a number. Pressing Return in a field calls
    // onJoinButtonClicked directly, though, so that method checks for an empty number itself.
    m_join->setEnabled(false);
}

QString OvHomeWidget_JoinMeeting::ownRoomNumber() const
{
    return m_engine ? m_engine->ownRoomNumber() : QString();
}

void OvHomeWidget_JoinMeeting::showEvent(QShowEvent *event)
{
    // If the field held text, clearing it runs numberTextChanget with an empty string, which opens
    // the full history popup. The closeHistoryPopup call at the end of this method takes it away
    // again.
    m_number->clear();
    m_join->setEnabled(false);
    if (m_engine)
        m_name->setText(m_engine->displayName());
    // The cell is taken from the engine once and kept across later showings until the destructor
    // releases it.
    if (!m_previewCell && m_engine)
        m_previewCell = m_engine->takePreviewCell();
    // resetMuteFlags changes the flags without touching the widgets, so the audio switch catches
    // up here; the video switch does so through the preview call below.
    updateAudioButton();
    updatePreviewInfo();
    if (m_cameraOff)
        stopCameraPreview();
    else
        startCameraPreview();
    BaseFramelessWidget::showEvent(event);
    // The cell is inserted shortly after the show event rather than during it. With this as the
    // context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(10, this, &OvHomeWidget_JoinMeeting::placePreviewCell);
    closeHistoryPopup();
}

void OvHomeWidget_JoinMeeting::placePreviewCell()
{
    if (!m_previewCell)
        return;
    // The cell joins the layout on the first showing; on later ones it is already there and is
    // simply shown.
    if (m_previewLayout->indexOf(m_previewCell) < 0)
        m_previewLayout->addWidget(m_previewCell);
    m_previewCell->show();
}

void OvHomeWidget_JoinMeeting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessWidget::changeEvent(event);
}

void OvHomeWidget_JoinMeeting::mousePressEvent(QMouseEvent *event)
{
    closeHistoryPopup();
    BaseFramelessWidget::mousePressEvent(event);
}

bool OvHomeWidget_JoinMeeting::eventFilter(QObject *watched, QEvent *event)
{
    // When this window, the preview area or its container changes its place in the stacking order,
    // an open history popup could end up covered, so it is raised again. The event itself is
    // passed on and not consumed.
    if (event->type() == QEvent::ZOrderChange && m_popup &&
        (watched == this || watched == m_render || watched == OvContainerWidget::containerOf(m_render)))
        m_popup->raise();
    return BaseFramelessWidget::eventFilter(watched, event);
}

// Keys that are missing leave their setting as it is, and a value other than "true" counts as
// false. The two mute defaults apply only while the user has no saved choice in the cache;
// continueJoin writes those choices.
void OvHomeWidget_JoinMeeting::onCloudConfigChanged(QMap<QString, QString> config)
{
    const QString trueText = QStringLiteral("true");
    if (config.contains(QStringLiteral("showVideoSettings")))
        m_video->setVisible(config.value(QStringLiteral("showVideoSettings")) == trueText);
    if (config.contains(QStringLiteral("showAudioSettings")))
        m_audio->setVisible(config.value(QStringLiteral("showAudioSettings")) == trueText);
    OvCache *cache = OvCache::instance();
    if (config.contains(QStringLiteral("audioMuteDefault")) && !cache->contains(cacheKeyMicMuteDefault())) {
        m_microphoneOff = config.value(QStringLiteral("audioMuteDefault")) == trueText;
        updateAudioButton();
    }
    if (config.contains(QStringLiteral("videoMuteDefault")) &&
        !cache->contains(cacheKeyCameraMuteDefault())) {
        m_cameraOff = config.value(QStringLiteral("videoMuteDefault")) == trueText;
        // Without a cell just the flag is stored, and showEvent acts on it later. With one, the
        // running preview is switched at once.
        if (m_previewCell) {
            if (m_cameraOff)
                stopCameraPreview();
            else
                startCameraPreview();
        }
        // Needed besides the start and stop calls, because those return early, leaving the switch
        // alone, when the cell or engine is absent.
        updateVideoButton();
    }
}

// Just stores the flags. The switches and the preview follow at the next showEvent, so call this
// before showing the window.
void OvHomeWidget_JoinMeeting::resetMuteFlags(bool cameraOff, bool microphoneOff)
{
    m_cameraOff = cameraOff;
    m_microphoneOff = microphoneOff;
}

void OvHomeWidget_JoinMeeting::setDefaultJoinPromptVisible(bool visible)
{
    if (!m_prompt)
        return;
    if (visible) {
        // Changing the window flags hides a widget in Qt, which is why showCenter has to come
        // after this line.
        m_prompt->setWindowFlags(m_prompt->windowFlags() | Qt::WindowStaysOnTopHint);
        m_prompt->showCenter(QApplication::activeWindow(), false);
    } else {
        m_prompt->hide();
    }
}

void OvHomeWidget_JoinMeeting::closeJoinWindow()
{
    closeHistoryPopup();
    stopCameraPreview();
    close();
}

void OvHomeWidget_JoinMeeting::setDisplayName(const QString &name)
{
    // If the text differs, textChanged carries it into m_fullName, which is the name used for
    // joining.
    m_name->setText(name);
}

void OvHomeWidget_JoinMeeting::onCallHistoryCallback(const QList<OvCallRecord> &records)
{
    logMessage("UI", 2, "%s %d", "OvHomeWidget_JoinMeeting::onCallHistoryCallback", int(records.size()));
    // An empty answer keeps the history already held; a non-empty one replaces it entirely.
    if (records.isEmpty())
        return;
    m_history.clear();
    for (const OvCallRecord &record : records)
        m_history.append(RecentMeetingInfo::from(record.number, record.displayName));
}

void OvHomeWidget_JoinMeeting::setNameRowHidden(bool hidden)
{
    const bool wasHidden = m_nameRowHidden;
    m_nameRowHidden = hidden;
    m_nameFrame->setVisible(!hidden);
    // The height shrinks only on the change from shown to hidden, so repeated calls with true
    // don't take off another 50 pixels. A hidden name row also switches off the name checks in
    // onJoinButtonClicked.
    if (hidden && !wasHidden)
        setFixedHeight(height() - joinNameRowHeight);
}

void OvHomeWidget_JoinMeeting::textChanged(const QString &text)
{
    // sender() is valid only while a signal is being delivered, so this slot is meant to be
    // reached through the connections and not called directly. Anything other than the number
    // field is treated as the name.
    if (sender() == m_number)
        numberTextChanget(text);
    else
        nameTextChanged(text);
}

void OvHomeWidget_JoinMeeting::nameTextChanged(const QString &text)
{
    // An edit makes any earlier complaint about the name obsolete, so the error goes away with the
    // first change rather than at the next join attempt.
    m_fullName = text;
    clearNameError();
    m_name->setStyleSheet(QString::fromLatin1(text.isEmpty() ? joinEmptyFieldStyle : joinFilledFieldStyle));
}

void OvHomeWidget_JoinMeeting::clearNameError()
{
    // isHidden reports the label's own state even if the window is not on screen, which isVisible
    // would not. Together with the same test in showNameError it keeps growth and shrinkage
    // paired, so the height can't drift by 20 pixels a call.
    if (m_error->isHidden())
        return;
    m_error->clear();
    m_error->hide();
    m_errorSpacer->changeSize(20, 7, QSizePolicy::Fixed, QSizePolicy::Minimum);
    // A spacer's changeSize does not notify its layout, so the layout has to be invalidated to use
    // the new size.
    m_mainLayout->invalidate();
    m_main->repaint();
    setFixedHeight(height() - joinErrorGrowth);
}

void OvHomeWidget_JoinMeeting::showNameError(const QString &text)
{
    m_error->setText(text);
    // With the error already visible the text is exchanged and the height stays. Otherwise the
    // window would go from 626 to 646 and then on to 666.
    if (!m_error->isHidden())
        return;
    m_error->show();
    m_errorSpacer->changeSize(0, 3, QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_mainLayout->invalidate();
    m_main->repaint();
    setFixedHeight(height() + joinErrorGrowth);
}

void OvHomeWidget_JoinMeeting::numberTextChanget(const QString &text)
{
    // Stored before the popup is shown, because the popup's delegate reads it through a callback
    // while drawing.
    m_filterText = text;
    // Without a number there is nothing to join, but the whole history is offered for picking.
    if (text.isEmpty()) {
        m_number->setStyleSheet(QString::fromLatin1(joinEmptyFieldStyle));
        m_join->setEnabled(false);
        handleAllHistoryList();
        return;
    }
    m_number->setStyleSheet(
        QStringLiteral(" border:none; color:rgb(20, 30, 49); font: 14px;selection-background-color:%1;")
            .arg(joinThemeB1()));
    m_join->setEnabled(true);
    logMessage("UI", 2, "%s %d", "OvHomeWidget_JoinMeeting::numberTextChanget", int(m_history.size()));
    RecentMeetingRows rows = RecentMeetingRows::matching(m_history, text);
    if (rows.isEmpty())
        closeHistoryPopup();
    else
        showHistoryPopup(std::move(rows));
}

// Lists the user's own room first, then the history. The picked values are indexes into
// rows.history, and entries with the own number are left out so the room doesn't appear twice:
// with own number 9001 and history 9001, 9002, 9003, picked becomes 1, 2.
void OvHomeWidget_JoinMeeting::handleAllHistoryList()
{
    logMessage("UI", 2, "%s %d", "OvHomeWidget_JoinMeeting::handleAllHistoryList", int(m_history.size()));
    const QString own = ownRoomNumber();
    RecentMeetingRows rows;
    rows.leading.append(RecentMeetingInfo::from(own, m_engine ? m_engine->ownRoomName() : QString()));
    rows.history = m_history;
    for (int i = 0; i < m_history.size(); ++i) {
        if (m_history.at(i).number != own)
            rows.picked.append(i);
    }
    showHistoryPopup(std::move(rows));
}

void OvHomeWidget_JoinMeeting::toggleHistoryPopup()
{
    if (m_popup) {
        closeHistoryPopup();
        return;
    }
    if (m_number->text().isEmpty())
        handleAllHistoryList();
    else
        numberTextChanget(m_number->text());
}

// Reuses an open popup and gives it new rows, so typing updates the list in place instead of
// recreating it.
void OvHomeWidget_JoinMeeting::showHistoryPopup(RecentMeetingRows rows)
{
    if (!m_popup) {
        // The callbacks read the filter text and room number when asked, so the delegate needs no
        // update as the user types.
        auto *delegate = new JoinMeeting::MuItemDelegate(
            this, {[this] { return m_filterText; }, [this] { return ownRoomNumber(); }});
        m_popup = new RecentMeetingPopup(this, delegate);
        connect(m_popup, &RecentMeetingPopup::entryChosen, this, [this](const RecentMeetingInfo &info) {
            // Setting the number runs numberTextChanget, which may show the popup again for the
            // matching entry. It is therefore closed last.
            m_number->setText(info.number);
            m_number->setFocus(Qt::OtherFocusReason);
            closeHistoryPopup();
        });
        connect(m_popup, &RecentMeetingPopup::dismissed, this, &OvHomeWidget_JoinMeeting::closeHistoryPopup);
        // The delegate is created for one popup but parented to this window. Without this
        // connection, each opening would leave another delegate behind until the window is
        // destroyed.
        connect(m_popup, &QObject::destroyed, delegate, &QObject::deleteLater);
    }
    m_popup->showUnder(m_numberFrame, std::move(rows));
}

void OvHomeWidget_JoinMeeting::closeHistoryPopup()
{
    if (!m_popup)
        return;
    m_popup->close();
    // Deletion is deferred because this can run inside a signal of the popup itself. Clearing the
    // pointer makes the next showHistoryPopup build a new one.
    m_popup->deleteLater();
    m_popup = nullptr;
}

void OvHomeWidget_JoinMeeting::onJoinButtonClicked()
{
    const QString number = m_number->text();
    // Taken from m_fullName because the field itself may hold the shortened text.
    const QString name = m_fullName;
    QString allowed = OvCache::instance()->getString(cacheKeyNameSupportCharacters());
    // The default character set serves when no specific one is cached.
    if (allowed.isEmpty())
        allowed = OvCache::instance()->getString(cacheKeyNameDefaultSupportCharacters());
    if (!m_nameRowHidden && checkDisplayName(name, allowed) == DisplayNameVerdict::UnsupportedCharacters) {
        showNameError(tr("不支持输入表情和特殊符号"));
        return;
    }
    // A locked name is the enterprise's; its length is not the user's to fix.
    if (!m_nameRowHidden && name.trimmed().size() < 2) {
        // Surrounding spaces don't count: " a " trims to one character and is refused, while "ab"
        // passes.
        showNameError(tr("名称必须大于1个字符"));
        return;
    }
    OvCache *cache = OvCache::instance();
    const bool shown = cache->getBool(cacheKeyCameraMicSettingDisplayed(), false);
    const bool cameraDefault = isCameraMuteDefault();
    const bool micDefault = isMicMuteDefault();
    // The prompt appears if it was never displayed, both devices are on by default and the user
    // has switched at least one off. For example, defaults of false and false with m_cameraOff
    // true lead to the prompt, while both flags still false lead straight to joining.
    const bool bothOnByDefault = !cameraDefault && !micDefault;
    const bool changed = cameraDefault != m_cameraOff || micDefault != m_microphoneOff;
    if (!shown && bothOnByDefault && changed) {
        showDefaultJoinPrompt();
        closeHistoryPopup();
        return;
    }
    // The number can be empty here through the Return key. The name can be empty only when its row
    // is hidden, since the length check is skipped then.
    if (number.isEmpty() || name.isEmpty())
        return;
    emitJoin(number, name);
    closeHistoryPopup();
}

// Both ways to join, directly or after the prompt, end here, so the cache entry is reset before
// either of them emits the signal.
void OvHomeWidget_JoinMeeting::emitJoin(const QString &number, const QString &name)
{
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(number, name, QString(), m_cameraOff, m_microphoneOff);
}

void OvHomeWidget_JoinMeeting::showDefaultJoinPrompt()
{
    if (!m_prompt) {
        m_prompt = new OvDialog(3, 0, this);
        m_prompt->setDimParent(true);
        m_prompt->setSubTitle(tr("设置默认入会方式"));
        m_prompt->addButton(tr("暂不设置"), 0);
        m_prompt->addButton(tr("确定"), 1);
        connect(m_prompt, &OvDialog::clickedButton, this, [this](int sign) {
            // The prompt is dropped before joining continues. Either button goes on to join, and
            // sign 1 also saves the choices as defaults; closing the dialog by other means ends
            // the attempt without joining.
            closePrompt();
            continueJoin(sign == 1);
        });
        connect(m_prompt, &OvDialog::sigCloseAction, this, &OvHomeWidget_JoinMeeting::closePrompt);
        // A ticked box means the device is off. Changes take effect immediately on the preview,
        // flags and switches, not just when a button is pressed.
        connect(m_prompt, &OvDialog::sigCheckBoxChange, this,
                [this](OvDialog::CheckBoxType type, bool state) {
                    if (type == OvDialog::CameraCheckBox) {
                        if (state)
                            stopCameraPreview();
                        else
                            startCameraPreview();
                    } else if (type == OvDialog::MuteCheckBox) {
                        m_microphoneOff = state;
                        updateAudioButton();
                    }
                });
    }
    m_prompt->setCheckBoxChecked(OvDialog::CameraCheckBox, m_cameraOff);
    m_prompt->setCheckBoxChecked(OvDialog::MuteCheckBox, m_microphoneOff);
    m_prompt->showCenter(QApplication::activeWindow(), false);
    // Recorded as soon as the prompt is displayed, whatever the answer. If the user closes it, the
    // next press on join skips this step.
    OvCache::instance()->set(true, cacheKeyCameraMicSettingDisplayed());
}

void OvHomeWidget_JoinMeeting::closePrompt()
{
    if (!m_prompt)
        return;
    OvDialog *prompt = m_prompt;
    // Cleared before close(), so that a closePrompt call arriving during the closing finds null
    // and returns. Deletion is deferred because the caller may be a signal of this very dialog.
    m_prompt = nullptr;
    prompt->close();
    prompt->deleteLater();
}

void OvHomeWidget_JoinMeeting::continueJoin(bool saveDefaults)
{
    // Once saved, these values take precedence over the cloud's mute defaults in
    // onCloudConfigChanged.
    if (saveDefaults) {
        OvCache::instance()->set(m_cameraOff, cacheKeyCameraMuteDefault());
        OvCache::instance()->set(m_microphoneOff, cacheKeyMicMuteDefault());
    }
    const QString number = m_number->text();
    const QString name = m_fullName;
    // The prompt comes before the empty check in onJoinButtonClicked, so number and name are read
    // and checked again here, with a message this time.
    if (number.isEmpty())
        OvToast::instance()->showToast(this, tr("请输入云会议号或终端号"));
    else if (name.isEmpty())
        OvToast::instance()->showToast(this, tr("请输入名称"));
    else
        emitJoin(number, name);
}

void OvHomeWidget_JoinMeeting::startCameraPreview()
{
    // Without a cell or engine nothing changes, not even m_cameraOff. Otherwise the flag is set
    // before the preview info and the switch are refreshed, since both read it; stopCameraPreview
    // keeps the same order.
    if (!m_previewCell || !m_engine)
        return;
    m_engine->startPreview(m_previewCell);
    m_cameraOff = false;
    updatePreviewInfo();
    if (m_prompt)
        m_prompt->setCheckBoxChecked(OvDialog::CameraCheckBox, false);
    updateVideoButton();
}

void OvHomeWidget_JoinMeeting::stopCameraPreview()
{
    if (!m_previewCell || !m_engine)
        return;
    m_engine->stopPreview(m_previewCell);
    m_cameraOff = true;
    updatePreviewInfo();
    if (m_prompt)
        m_prompt->setCheckBoxChecked(OvDialog::CameraCheckBox, true);
    updateVideoButton();
}

void OvHomeWidget_JoinMeeting::updatePreviewInfo()
{
    if (m_previewCell && m_engine)
        m_engine->setPreviewInfo(m_previewCell, m_cameraOff);
}

void OvHomeWidget_JoinMeeting::updateAudioButton()
{
    // The value is stored as text for style sheet rules to match. The accessible name describes
    // what the next click will do, so a muted microphone gets the text for unmuting.
    m_audio->setProperty("isMute", m_microphoneOff ? QStringLiteral("true") : QStringLiteral("false"));
    m_audio->setAccessibleName(m_microphoneOff ? tr("取消静音") : tr("静音"));
    joinRepolish(m_audio);
}

void OvHomeWidget_JoinMeeting::updateVideoButton()
{
    m_video->setProperty("isMute", m_cameraOff ? QStringLiteral("true") : QStringLiteral("false"));
    m_video->setAccessibleName(m_cameraOff ? tr("开启摄像头") : tr("关闭摄像头"));
    joinRepolish(m_video);
}

void OvHomeWidget_JoinMeeting::onCameraClicked()
{
    if (m_cameraOff)
        startCameraPreview();
    else
        stopCameraPreview();
    // The bubble still names the action just carried out. It is removed, and the next hover builds
    // one with the new text.
    closeTooltip(true);
}

void OvHomeWidget_JoinMeeting::onMicrophoneClicked()
{
    m_microphoneOff = !m_microphoneOff;
    if (m_prompt)
        m_prompt->setCheckBoxChecked(OvDialog::MuteCheckBox, m_microphoneOff);
    updateAudioButton();
    closeTooltip(false);
}

void OvHomeWidget_JoinMeeting::showTooltip(bool camera)
{
    // A reference to the member pointer, so a bubble created below is kept there and found again
    // by closeTooltip.
    QPointer<OvBubbleWidget> &tip = camera ? m_cameraTip : m_microphoneTip;
    QPushButton *button = camera ? m_video : m_audio;
    if (!tip) {
        tip = new OvBubbleWidget(QString(), this, 2, true);
        tip->setContentsMargins(12, 8, 12, 8);
    }
    if (camera)
        tip->setText(m_cameraOff ? tr("开启摄像头") : tr("关闭摄像头"), false);
    else
        tip->setText(m_microphoneOff ? tr("取消静音") : tr("静音"), false);
    tip->show();
    // The size has to fit the new text before width and height are used for placing the bubble.
    tip->adjustSize();
    const QPoint topLeft = button->mapToGlobal(QPoint(0, 0));
    // Centres the bubble above the switch, overlapping it by 4 pixels. For a switch 72 wide at
    // (100, 500) and a bubble of 60 by 36, the position is 100 + 36 - 30 = 106 and 500 - 36 + 4 =
    // 468.
    tip->move(topLeft.x() + button->width() / 2 - tip->width() / 2, topLeft.y() - tip->height() + 4);
}

void OvHomeWidget_JoinMeeting::closeTooltip(bool camera)
{
    QPointer<OvBubbleWidget> &tip = camera ? m_cameraTip : m_microphoneTip;
    if (!tip)
        return;
    OvBubbleWidget *bubble = tip;
    tip = nullptr;
    bubble->hide();
    bubble->close();
    bubble->deleteLater();
}

void OvHomeWidget_JoinMeeting::onDeviceError(int devType, int ordinal, int error)
{
    // The preview stops even if the window is hidden; messages and logging follow only when it is
    // visible.
    stopCameraPreview();
    if (!isVisible())
        return;
    // Messages appear over the picture if there is a cell, and over the empty preview area
    // otherwise.
    QWidget *over = m_previewCell ? m_previewCell : m_render;
    if (devType == 0) {
        switch (error) {
        case 1:
            OvToast::instance()->showToast(over, tr("未检测到可用摄像头，请插入后重试"));
            break;
        case 2:
            m_promptFactory->showDialog(CameraPermission, this);
            break;
        case 3:
            OvToast::instance()->showToast(over, tr("摄像头已被其他应用占用，请先关闭其他应用的摄像头"));
            break;
        default:
            break;
        }
        return;
    }
    // Errors of other device types are logged without telling the user, and only for codes 1 to 3.
    if (error >= 1 && error <= 3)
        logMessage("UI", 3, "%s, local device error - device type:%d, ordinal:%d, error:%d",
                   "OvHomeWidget_JoinMeeting::onDeviceError", devType, ordinal, error);
}

void OvHomeWidget_JoinMeeting::onDialogClose(DialogStyle) {}

void OvHomeWidget_JoinMeeting::onDialogClicked(DialogStyle style, int sign)
{
    // Confirming the camera permission dialog opens the Windows privacy page for the camera,
    // through whichever opener is currently set.
    if (style == CameraPermission && sign == 1)
        joinSettingsOpener()->open(QStringLiteral("ms-settings:privacy-webcam"));
}
