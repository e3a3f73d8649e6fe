/*
 * Lets the user choose how faces are marked and keeps two sets of state apart: the widgets hold
 * what is being chosen, the members hold what was last confirmed. Confirming copies the widgets
 * into the members and tells the face manager, while cancelling copies the members back into the
 * widgets. The tick for remote faces also opens and closes the options panel, and the dialog's
 * height has to follow it. A change of broadcasting reported by the manager goes into both sets at
 * once.
 */
#include "faceoptionsdialog.h"

#include "aifacemanager.h"
#include "guithread.h"
#include "ovthemeconfig.h"
#include "ovuicompat.h"
#include "svgcheckbox.h"
#include "svglabel.h"
#include "svgradiobutton.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// Long enough for the event loop to run between the two toggles, so the panel's closing and
// reopening are handled as separate layouts.
constexpr int kToggleBackMs = 10;
// Screen changes that follow within this time are ignored, so that one move between screens causes
// one toggle.
constexpr int kScreenGuardMs = 1000;

QWidget *namedWidget(const char *name, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
} // namespace

// The widgets must exist before the shadow looks up trueWidget by name and before showConfirmed()
// fills them in. The signals are connected last, so setting the first state calls none of the
// slots.
FaceOptionsDialog::FaceOptionsDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setupUi();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QStringLiteral(":/stylesheet/style_facedialog.qss"))));
    OvUiCompat::setWindowFlag(this, Qt::FramelessWindowHint, true);
    OvUiCompat::setWindowFlag(this, Qt::Tool, true);
    // The shadow is painted in the 10 pixel margins that setupUi() leaves around trueWidget, and
    // they must be see-through for it to look like one.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(20);
    shadow->setColor(QColor(0, 0, 0, 76));
    findChild<QWidget *>(QStringLiteral("trueWidget"))->setGraphicsEffect(shadow);

    AIFaceManager *faces = AIFaceManager::instance();
    // Only broadcasting starts from the manager's state; marking faces starts switched off, in
    // name plate mode.
    m_broadcast = faces->isFaceDetectEnabled();
    m_showFaces = false;
    m_mode = 0;
    showConfirmed();
    resize(kWidth, m_showFaces ? kOpenHeight : kClosedHeight);

    connect(m_fd, &QCheckBox::stateChanged, this, &FaceOptionsDialog::onClickFD);
    connect(m_ok, &QPushButton::clicked, this, &FaceOptionsDialog::onOkButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &FaceOptionsDialog::onCancelButtonClicked);
    // The manager's report counts as confirmed, so it also replaces a tick the user has changed
    // but not yet confirmed.
    connect(faces, &AIFaceManager::sigFaceEBChanged, this, [this](bool enable) {
        m_broadcast = enable;
        m_eb->setChecked(enable);
    });
}

// Builds the widgets from the outside in: the margin for the shadow, the title bar, then the
// content with its two ticks, the options panel and the buttons.
void FaceOptionsDialog::setupUi()
{
    setObjectName(QStringLiteral("FaceOptionsDialog"));
    // Both limits share one width, so only the height can vary, between the closed 224 and the
    // open 350.
    setMinimumSize(kWidth, kClosedHeight);
    setMaximumSize(kWidth, kOpenHeight);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(10, 10, 10, 10);
    QWidget *trueWidget = namedWidget("trueWidget", this);
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(trueWidget);
    auto *column = new QVBoxLayout(trueWidget);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(12);

    QWidget *titleBar = namedWidget("titleBar", trueWidget);
    titleBar->setFixedHeight(23);
    auto *titleLayout = new QVBoxLayout(titleBar);
    titleLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(titleBar);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    titleLayout->addWidget(m_title);
    column->addWidget(titleBar);
    setTitleBar(titleBar);

    QWidget *content = namedWidget("contentView", trueWidget);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    contentLayout->setContentsMargins(20, 0, 20, 0);
    m_eb = new SvgCheckBox(content);
    m_eb->setObjectName(QStringLiteral("eb_check"));
    m_eb->setMaximumHeight(20);
    contentLayout->addWidget(m_eb);
    QWidget *line = namedWidget("line", content);
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    contentLayout->addWidget(line);
    m_fd = new SvgCheckBox(content);
    m_fd->setObjectName(QStringLiteral("fd_check"));
    m_fd->setMaximumHeight(20);
    contentLayout->addWidget(m_fd);

    m_options = namedWidget("optionsView", content);
    auto *grid = new QGridLayout(m_options);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(20, 12, 20, 0);
    // One parent: the two modes exclude each other.
    m_plateRadio = new SvgRadioButton(m_options);
    m_plateRadio->setObjectName(QStringLiteral("eb_radio"));
    m_plateRadio->setMaximumHeight(17);
    grid->addWidget(m_plateRadio, 0, 0);
    auto *plateFrame = new QFrame(m_options);
    plateFrame->setObjectName(QStringLiteral("frame"));
    plateFrame->setStyleSheet(
        QStringLiteral("QFrame{image: url(:/res/face/schematic_nameplate.png);\nborder: 0px;\n}"));
    auto *plateLayout = new QVBoxLayout(plateFrame);
    plateLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    auto *plateLabel = new SvgLabel(plateFrame);
    plateLabel->setObjectName(QStringLiteral("label"));
    plateLayout->addWidget(plateLabel);
    grid->addWidget(plateFrame, 1, 0);
    m_scanRadio = new SvgRadioButton(m_options);
    m_scanRadio->setObjectName(QStringLiteral("scan_radio"));
    m_scanRadio->setMaximumHeight(17);
    grid->addWidget(m_scanRadio, 0, 1);
    auto *scanFrame = new QFrame(m_options);
    scanFrame->setObjectName(QStringLiteral("frame_2"));
    scanFrame->setStyleSheet(
        QStringLiteral("QFrame{image: url(:/res/face/schematic_scan.png);\nborder: 0px;}"));
    auto *scanLayout = new QVBoxLayout(scanFrame);
    scanLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    auto *scanLabel = new SvgLabel(scanFrame);
    scanLabel->setObjectName(QStringLiteral("label_2"));
    scanLabel->setScaledContents(true);
    scanLabel->setPixmap(QPixmap(QStringLiteral(":/res/face/schematic_scan@3x.png")));
    scanLayout->addWidget(scanLabel);
    grid->addWidget(scanFrame, 1, 1);
    contentLayout->addWidget(m_options);

    // Takes up the spare height, which keeps the buttons at the bottom whether the panel is open
    // or not.
    contentLayout->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addStretch();
    m_cancel = new QPushButton(content);
    m_cancel->setObjectName(QStringLiteral("cancel_btn"));
    m_cancel->setFixedSize(80, 32);
    buttons->addWidget(m_cancel);
    m_ok = new QPushButton(content);
    m_ok->setObjectName(QStringLiteral("ok_btn"));
    m_ok->setFixedSize(80, 32);
    buttons->addWidget(m_ok);
    contentLayout->addLayout(buttons);
    contentLayout->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addWidget(content, 1);
    // Comes last because it writes into the widgets made above.
    retranslateUi();
}

void FaceOptionsDialog::retranslateUi()
{
    setWindowTitle(tr("人脸识别"));
    m_title->setText(tr("人脸识别"));
    m_eb->setText(tr("广播本地电子铭牌"));
    m_fd->setText(tr("显示远端人脸信息"));
    m_plateRadio->setText(tr("铭牌模式"));
    m_scanRadio->setText(tr("扫描框模式"));
    m_cancel->setText(tr("取消"));
    m_ok->setText(tr("确定"));
}

void FaceOptionsDialog::changeEvent(QEvent *event)
{
    // Only the texts are set again; ticks, mode and panel stay as the user left them.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

// Puts the confirmed state into the widgets but leaves the height alone, so the callers resize the
// dialog themselves.
void FaceOptionsDialog::showConfirmed()
{
    m_eb->setChecked(m_broadcast);
    // Quiet: putting back the confirmed state is no choice of the user's.
    const bool wasBlocked = m_fd->blockSignals(true);
    m_fd->setChecked(m_showFaces);
    m_fd->blockSignals(wasBlocked);
    (m_mode == 0 ? m_plateRadio : m_scanRadio)->setChecked(true);
    // Set by hand, since the blocked signal cannot open or close the panel.
    m_options->setVisible(m_showFaces);
}

// Receives the tick's state, where 0 is unticked. Ticking opens the panel and makes the dialog 350
// high, unticking closes it and goes back to 224; neither touches the confirmed members.
void FaceOptionsDialog::onClickFD(int c)
{
    // The choice of mode starts again from name plates; the confirmed mode stays until "确定".
    m_options->setVisible(c != 0);
    m_plateRadio->setChecked(true);
    resize(width(), c != 0 ? kOpenHeight : kClosedHeight);
}

// Passes on the two ticks only if they differ from the confirmed state, so confirming without a
// change does not switch anything again.
void FaceOptionsDialog::onOkButtonClicked(bool)
{
    mustBeOnGuiThread("FaceOptionsDialog::onOkButtonClicked");
    hide();
    AIFaceManager *faces = AIFaceManager::instance();
    if (m_eb->isChecked() != m_broadcast) {
        // Stored before the manager is called, so that if sigFaceEBChanged is raised during the
        // call, the value it brings is not overwritten afterwards.
        m_broadcast = m_eb->isChecked();
        faces->switchEB(m_broadcast);
        faces->lebChecked(m_broadcast);
    }
    if (m_fd->isChecked() != m_showFaces) {
        m_showFaces = m_fd->isChecked();
        faces->lfdChecked(m_showFaces);
    }
    // Sent on every confirmation, changed or not, and after the tick for faces. Unticking faces
    // has already selected name plates, so confirming that after scan mode reports mode 0.
    m_mode = m_plateRadio->isChecked() ? 0 : 1;
    faces->notiFDMode(m_mode);
}

void FaceOptionsDialog::onCancelButtonClicked(bool)
{
    // Hidden first, so the user does not see the choices jump back.
    hide();
    showConfirmed();
    // The height goes back with the panel, or the dialog would keep the room of a panel it hides.
    resize(width(), m_showFaces ? kOpenHeight : kClosedHeight);
}

void FaceOptionsDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    // The native window may not exist before the dialog is shown, so the connection is made here.
    // This runs on every show, and the unique connection keeps one screen change from calling the
    // slot several times.
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &FaceOptionsDialog::onScreenChanged,
                Qt::UniqueConnection);
}

// Both toggles run through onClickFD(), so the panel and height change twice and the tick ends as
// it began. With faces ticked and scan frames chosen, the dialog shrinks to 224, grows back to 350
// with name plates selected, and then gets scan frames again. The confirmed members are not
// involved.
void FaceOptionsDialog::onScreenChanged(QScreen *)
{
    if (m_screenChangeGuard)
        return;
    m_screenChangeGuard = true;
    // The toggle there and back resets the mode choice; the user's unconfirmed choice comes back with it.
    const bool scanChosen = m_scanRadio->isChecked();
    m_fd->toggle();
    // Given the dialog as context, the timers do not fire once it has been destroyed.
    QTimer::singleShot(kToggleBackMs, this, [this, scanChosen]() {
        m_fd->toggle();
        if (scanChosen)
            m_scanRadio->setChecked(true);
    });
    QTimer::singleShot(kScreenGuardMs, this, [this]() { m_screenChangeGuard = false; });
}
