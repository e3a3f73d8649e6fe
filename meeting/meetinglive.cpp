/*
 * Switches the meeting window into the live layout, with one exit button in the bottom bar and one
 * page panel in the side bar, both built by the first setup() and reused by later calls. No method
 * here leaves live mode again. A click on the button goes to the host, and the engine is asked
 * only for the local call address.
 */
#include "meetinglive.h"

#include "meetingwindowengine.h"
#include "sidebarwindow.h"

#include <ovcontainerwidget.h>
#include <ovtoolbarcontroller.h>

#include <QLayout>
#include <QPushButton>

MeetingLive::MeetingLive(MeetingLiveHost *host, MeetingBarsEngine *engine)
    : m_host(host)
    , m_engine(engine)
{}

MeetingLive::~MeetingLive() = default;

void MeetingLive::setup(const QString &liveUrl)
{
    m_liveMode = true;
    m_host->liveKeepBorder();
    m_host->liveToolBar()->setLiveMode(true);
    QWidget *window = m_host->liveWindow();
    // The button outlives a repeated setup(), so a new address adds no second one.
    if (!m_exitButton) {
        m_exitButton = new QPushButton(tr("退出直播"), window);
        m_exitButton->setObjectName(QStringLiteral("bt_live_exit"));
        m_exitButton->setFixedSize(70, 26);
        QFont font = m_exitButton->font();
        font.setPointSize(10);
        m_exitButton->setFont(font);
        m_exitButton->setStyleSheet(QStringLiteral("QPushButton{color:white;background-color:rgb(207, 85, "
                                                   "88);border-radius:3px;padding: 6px 5px 6px 5px;}"));
        // The handler captures the host rather than this object, and the connection ends with the
        // button.
        MeetingLiveHost *host = m_host;
        QObject::connect(m_exitButton.data(), &QPushButton::clicked, m_exitButton.data(),
                         [host] { host->liveLeave(); });
        if (QLayout *bar = m_host->liveBottomBar()->layout()) {
            bar->setContentsMargins(0, 0, 10, 0);
            bar->addWidget(m_exitButton);
        }
    }
    window->resize(1320, 628);
    m_host->liveCentreOnScreen();
    QWidget *side = m_host->liveSideBar();
    side->setFixedWidth(360);
    if (!m_sidePanel) {
        m_sidePanel = new SideBarWindow(side);
        side->layout()->addWidget(m_sidePanel);
    }
    m_sidePanel->loadUrl(liveUrl);
    m_sidePanel->show();
    side->show();
    m_sidePanelShown = true;
    if (OvContainerWidget *over = OvContainerWidget::containerOf(window))
        over->setHideFlag(4, true);
}

void MeetingLive::onLiveStateChanged(const QString &callUri)
{
    if (!m_liveMode || !m_exitButton)
        return;
    // A state for another caller's address gives the leaving label, and the local address gives
    // the ending label.
    m_exitButton->setText(callUri == m_engine->localCallUri() ? tr("结束直播") : tr("退出直播"));
}

void MeetingLive::setExitVisible(bool visible)
{
    if (m_exitButton)
        m_exitButton->setVisible(visible);
}

QPushButton *MeetingLive::exitButton() const
{
    return m_exitButton;
}
