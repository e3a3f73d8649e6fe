/*
 * Builds a frameless window with its own title bar and an empty body layout, and fills that body
 * with a video cell borrowed from the presenter. Each show event schedules takeTile, which adds
 * the cell to the body and turns on its local preview; stopPreview gives it back, and the
 * destructor calls that too. m_tile is the state they share: null means nothing is borrowed.
 */
#include "shareothersourcevideo.h"

#include "shareothersourcepresenter.h"

#include <ovresourcemanager.h>
#include <ovvideocell.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kStyleSheet[] = ":/qss/style_shareOtherWidgets.qss";
const char kMaxIcon[] = ":/res/meeting/meeting_max.png";
const char kRestoreIcon[] = ":/res/meeting/ic_meeting_over.png";

// The style sheet selects by object name, so name must match the "#" selector inside style:
// "pushButton_min" goes with "#pushButton_min:hover". With a mismatch the border and hover rules
// would not apply.
QPushButton *titleButton(QWidget *bar, const char *name, const char *style, const char *icon,
                         const QString &text)
{
    auto *button = new QPushButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(32, 32);
    button->setStyleSheet(QLatin1String(style));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setIconSize(QSize(32, 32));
    button->setToolTip(text);
    button->setAccessibleName(text);
    return button;
}

} // namespace

ShareOtherSourceVideo::ShareOtherSourceVideo(QWidget *parent, ShareOtherSourcePresenter *presenter)
    : BaseFramelessWidget(parent)
    , m_presenter(presenter ? presenter : ShareOtherSourcePresenter::forProcess(this))
{
    // Takes ownership whether the presenter was passed in or created here, so a caller must not
    // delete it.
    m_presenter->setParent(this);
    // Comes before the icons and style sheet below are loaded by resource path; the destructor
    // holds the matching unregister call.
    OvResourceManager::registerResource(QLatin1String(kOtherSourceBundle));
    setObjectName(QStringLiteral("ShareOtherSourceVideo"));
    setWindowTitle(tr("播放"));
    resize(831, 507);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(32);
    title->setAttribute(Qt::WA_StyledBackground);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(12, 0, 0, 0);
    titleRow->setSpacing(0);
    auto *titleLabel = new QLabel(tr("共享视频流"), title);
    titleLabel->setObjectName(QStringLiteral("title_label"));
    titleRow->addWidget(titleLabel);
    titleRow->addStretch(1);
    auto *minimize =
        titleButton(title, "pushButton_min",
                    " #pushButton_min{border:none;} #pushButton_min:hover{background-color: #35393c;}",
                    ":/res/meeting/meeting_min.png", tr("最小化"));
    m_max = titleButton(title, "pushButton_max",
                        " #pushButton_max{border:none;} #pushButton_max:hover{background-color: #35393c;}",
                        kMaxIcon, tr("最大化"));
    auto *close =
        titleButton(title, "pushButton_close",
                    " #pushButton_close{border:none;} #pushButton_close:hover{background-color: #FF6666;}",
                    ":/res/meeting/meeting_close.png", tr("关闭"));
    titleRow->addWidget(minimize);
    titleRow->addWidget(m_max);
    titleRow->addWidget(close);
    outer->addWidget(title);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("trueWidget"));
    body->setAttribute(Qt::WA_StyledBackground);
    m_content = new QVBoxLayout(body);
    m_content->setObjectName(QStringLiteral("verticalLayout_2"));
    m_content->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the body all height the fixed title bar leaves: at the initial 507 pixels,
    // 507 - 32 = 475.
    outer->addWidget(body, 1);

    setFramelessAttribute(OvFL::Effect, false);
    setFramelessStyleSheet(QLatin1String(kStyleSheet));
    setTitleBar(title, true);
    setBackgroundColor(QColor(36, 41, 54));
    connect(minimize, &QPushButton::clicked, this, &ShareOtherSourceVideo::showMinimized);
    connect(m_max, &QPushButton::clicked, this, &ShareOtherSourceVideo::toggleMaximized);
    connect(close, &QPushButton::clicked, this, &ShareOtherSourceVideo::closeSiginal);
    moveToScreenCenter();
    // Showing from the constructor can run showEvent at once, so the members must be set by now.
    show();
    raise();
}

ShareOtherSourceVideo::~ShareOtherSourceVideo()
{
    // The cell sits under the body widget, so it is returned before the base destructor deletes
    // the child widgets. The presenter is a child as well and still exists here.
    stopPreview();
    OvResourceManager::unregisterResource(QLatin1String(kOtherSourceBundle));
}

void ShareOtherSourceVideo::toggleMaximized()
{
    // The icon shows what the next click does: restore while maximized, maximize otherwise.
    if (isMaximized()) {
        showNormal();
        m_max->setIcon(QIcon(QLatin1String(kMaxIcon)));
    } else {
        showMaximized();
        m_max->setIcon(QIcon(QLatin1String(kRestoreIcon)));
    }
}

void ShareOtherSourceVideo::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // Passing this as the context drops the pending call if the window is destroyed within the 100
    // ms.
    QTimer::singleShot(100, this, &ShareOtherSourceVideo::takeTile);
}

// A restore from minimised shows the window again: the tile it holds stays.
void ShareOtherSourceVideo::takeTile()
{
    if (m_tile)
        return;
    m_tile = m_presenter->takeSpareTile();
    // Without a spare cell m_tile stays null, so the next show event tries again.
    if (!m_tile)
        return;
    m_content->addWidget(m_tile);
    m_tile->setLocalPreview(true);
    m_tile->show();
}

void ShareOtherSourceVideo::stopPreview()
{
    // Clearing m_tile below makes a repeated call do nothing, as when the destructor follows an
    // explicit stop.
    if (!m_tile)
        return;
    m_presenter->returnTile(m_tile);
    m_tile = nullptr;
}

void ShareOtherSourceVideo::closeEvent(QCloseEvent *event)
{
    // Spontaneous means the window system sent the close. A close() from the program is not, so an
    // owner that closes the window in answer to the signal does not trigger it again.
    if (event->spontaneous())
        emit closeSiginal();
    BaseFramelessWidget::closeEvent(event);
}
