/*
 * Turns the hoster operations into calls on one privately created helper. Commands and queries
 * pass straight through, the show operations are reduced to a target window state, and single
 * attributes are merged into the full attribute set first. The notification operations have
 * neutral bodies, empty or returning false, so a window overrides just those it cares about. No
 * window state is kept here: apart from the helper pointer the wrapper has no data, and the
 * helper's answers are fetched anew on each call.
 */
#include "ovframelesshosterwrapper.h"

#include "ovframelesshelper.h"
#include "ovuicompat.h"

// The body lives here rather than in the header, so code that derives from the interface has to
// link this file.
OvFramelessHoster::~OvFramelessHoster() = default;

// The widget argument is ignored and the helper gets no parent, so nothing but the destructor
// below releases it. The helper is not told its window here either; OvFramelessWidget::setTitleBar
// does that through setHoster.
OvFramelessHosterWrapper::OvFramelessHosterWrapper(QWidget *)
    : m_helper(new OvFramelessHelper)
{}

OvFramelessHosterWrapper::~OvFramelessHosterWrapper()
{
    // Only posts the deletion: the helper object still exists until the event loop handles it.
    // OvFramelessWidget lists QWidget as its first base, so this runs before QWidget's destructor.
    m_helper->deleteLater();
}

void OvFramelessHosterWrapper::setFramelessAttributes(OvFL::FramelessAttributes attributes)
{
    m_helper->setFramelessAttributes(attributes);
}

// Reads the current set, changes the one attribute and writes the whole set back, leaving the
// other bits as they were. With bits 0101 set, turning on 0010 gives 0111, and turning off 0100
// gives 0001.
void OvFramelessHosterWrapper::setFramelessAttribute(OvFL::FramelessAttribute attribute, bool on)
{
    OvFL::FramelessAttributes attributes = m_helper->framelessAttributes();
    const OvFL::FramelessAttributes bits(attribute);
    attributes = on ? attributes | bits : attributes & ~bits;
    m_helper->setFramelessAttributes(attributes);
}

OvFL::FramelessAttributes OvFramelessHosterWrapper::framelessAttributes() const
{
    return m_helper->framelessAttributes();
}

// True as soon as one bit is shared. An attribute made of several bits therefore tests true when
// just one of them is set, and an attribute of value 0 always tests false.
bool OvFramelessHosterWrapper::testFramelessAttribute(OvFL::FramelessAttribute attribute)
{
    return (m_helper->framelessAttributes() & OvFL::FramelessAttributes(attribute)) != 0;
}

void OvFramelessHosterWrapper::setContentContainer(QWidget *container)
{
    m_helper->setContentContainer(container);
}

void OvFramelessHosterWrapper::setBackgroundColor(const QColor &color)
{
    m_helper->setBackgroundColor(color);
}

void OvFramelessHosterWrapper::setTitleBarColor(const QColor &color)
{
    m_helper->setTitleBarColor(color);
}

void OvFramelessHosterWrapper::enableShadowEffect(bool enable)
{
    m_helper->enableShadowEffect(enable);
}

void OvFramelessHosterWrapper::roundCorner(QWidget *widget, OvFL::RoundCornerDirects corners) const
{
    m_helper->roundCorner(widget, corners);
}

int OvFramelessHosterWrapper::shadowOffset() const
{
    return m_helper->shadowOffset();
}

void OvFramelessHosterWrapper::addExcludeItem(QWidget *item)
{
    m_helper->addExcludeItem(item);
}

void OvFramelessHosterWrapper::addExcludeItems(const QSet<QWidget *> &items)
{
    m_helper->addExcludeItems(items);
}

void OvFramelessHosterWrapper::removeExcludeItem(QWidget *item)
{
    m_helper->removeExcludeItem(item);
}

void OvFramelessHosterWrapper::addIncludeItem(QWidget *item)
{
    m_helper->addIncludeItem(item);
}

void OvFramelessHosterWrapper::addIncludeItems(const QSet<QWidget *> &items)
{
    m_helper->addIncludeItems(items);
}

void OvFramelessHosterWrapper::removeIncludeItem(QWidget *item)
{
    m_helper->removeIncludeItem(item);
}

void OvFramelessHosterWrapper::moveToScreenCenter(QScreen *screen)
{
    m_helper->moveToScreenCenter(screen);
}

void OvFramelessHosterWrapper::onWindowStateChanged(Qt::WindowStates) {}

// False is the answer for windows that do not override this.
bool OvFramelessHosterWrapper::onDormancyStateChanged(bool)
{
    return false;
}

bool OvFramelessHosterWrapper::isSystemDormancy() const
{
    return m_helper->isSystemDormancy();
}

QSize OvFramelessHosterWrapper::dormancySize() const
{
    return m_helper->dormancySize();
}

// Goes to the shared file reader instead of the helper, so it does not depend on a title bar or
// hoster being set. An unreadable path gives an empty string.
QString OvFramelessHosterWrapper::readStyleSheet(const QString &path) const
{
    return OvUiCompat::readStyleSheet(path);
}

// Empty because the wrapper has no widget to style; OvFramelessWidget overrides it and applies the
// text to itself.
void OvFramelessHosterWrapper::setFramelessStyleSheet(const QString &) {}

// OvFramelessWidget replaces this completely and asks the helper first, then QWidget.
bool OvFramelessHosterWrapper::event(QEvent *)
{
    return false;
}

// This and the next three operations name the wanted state and leave the change to the helper.
// None of them calls QWidget's function of the same name.
void OvFramelessHosterWrapper::showMinimized()
{
    m_helper->updateWindowState(Qt::WindowMinimized);
}

void OvFramelessHosterWrapper::showMaximized()
{
    m_helper->updateWindowState(Qt::WindowMaximized);
}

// WindowNoState is the empty flag set, so this asks for neither minimised, maximised nor full
// screen.
void OvFramelessHosterWrapper::showNormal()
{
    m_helper->updateWindowState(Qt::WindowNoState);
}

void OvFramelessHosterWrapper::showFullScreen()
{
    m_helper->updateWindowState(Qt::WindowFullScreen);
}

void OvFramelessHosterWrapper::setMoveEnable(bool enable)
{
    m_helper->setMoveEnable(enable);
}

void OvFramelessHosterWrapper::setResizeEnable(bool enable)
{
    m_helper->setResizeEnable(enable);
}

void OvFramelessHosterWrapper::setDblClickToMax(bool enable)
{
    m_helper->setDblClickToMax(enable);
}

void OvFramelessHosterWrapper::onLogicalDotsPerInchChanged() {}

void OvFramelessHosterWrapper::onScreenChanged(const QScreen *) {}

void OvFramelessHosterWrapper::onTitleDoubleClicked(bool) {}

void OvFramelessHosterWrapper::onScreenAdded(const QScreen *) {}

void OvFramelessHosterWrapper::onScreenRemoved(const QScreen *) {}

// Leaves the rectangle as the caller passed it.
bool OvFramelessHosterWrapper::onScreenDisplayChanged(bool, QRect &)
{
    return false;
}
