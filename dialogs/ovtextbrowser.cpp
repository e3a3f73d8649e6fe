/*
 * Shows a text file, in practice the LGPL licence, in a small fixed-size window. showLicence is
 * the usual way in: it creates the viewer and loads the text on first use, then places it and
 * brings it to the front on later calls too. showLicenceOnPress makes any widget a trigger by
 * attaching an event filter that runs the given callback. The scroll bar follows the pointer,
 * available while it is over the window and off otherwise.
 */
#include "ovtextbrowser.h"

#include <imagebutton.h>
#include <ovthemeconfig.h>

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

namespace {
// Shows the licence at a left press on the watched line.
class LicencePressWatcher : public QObject
{
public:
    // The watched line becomes the parent, so the watcher is deleted with it. The line must not be
    // null.
    LicencePressWatcher(QWidget *line, std::function<void()> show)
        : QObject(line)
        , m_show(std::move(show))
    {
        line->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The type is tested first, since the cast to QMouseEvent is valid only for a mouse event.
        // Other events pass through to the line.
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        m_show();
        // Consumes the press, so the line's own handler does not see it.
        return true;
    }

private:
    // Kept for the life of the line, so whatever the callback captures must last as long.
    std::function<void()> m_show;
};
} // namespace

namespace {
constexpr char licenseStyleSheet[] = ":/stylesheet/style_Ovlicense.qss";
constexpr QSize windowSize(500, 560);
} // namespace

struct OvTextBrowser::Form
{
    QWidget *trueWidget;
    QWidget *widget;
    ImageButton *bt_close;
    QWidget *widget_2;
    QLabel *label;
    QTextBrowser *textBrowser;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("OvTextBrowser"));
        // Equal minimum and maximum sizes keep the window from being resized.
        dialog->setMinimumSize(windowSize);
        dialog->setMaximumSize(windowSize);
        dialog->resize(windowSize);
        auto *grid = new QGridLayout(dialog);
        grid->setSpacing(0);
        grid->setContentsMargins(0, 0, 0, 0);
        trueWidget = new QWidget(dialog);
        trueWidget->setObjectName(QStringLiteral("trueWidget"));
        trueWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Scoped to the container: a sheet without a selector would also override its children's rules
        // (the title strip's grey and the close button's icon) in the window's style sheet.
        trueWidget->setStyleSheet(QStringLiteral(
            "#trueWidget {\n    border-radius:4px;\n    background-color: rgba(255, 255, 255,0.2);\n}"));
        grid->addWidget(trueWidget, 0, 0);
        auto *column = new QVBoxLayout(trueWidget);
        column->setSpacing(0);
        column->setContentsMargins(0, 0, 0, 0);

        widget = new QWidget(trueWidget);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setFixedHeight(32);
        auto *titleRow = new QHBoxLayout(widget);
        titleRow->setSpacing(0);
        titleRow->setContentsMargins(0, 0, 0, 0);
        titleRow->addSpacerItem(new QSpacerItem(333, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        bt_close = ImageButton::titleButton(widget, "bt_close", OvTextBrowser::tr("关闭"));
        titleRow->addWidget(bt_close);
        column->addWidget(widget);

        widget_2 = new QWidget(trueWidget);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        auto *body = new QVBoxLayout(widget_2);
        body->setSpacing(29);
        body->setContentsMargins(20, 17, 19, 24);
        label = new QLabel(widget_2);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedSize(461, 21);
        label->setAlignment(Qt::AlignCenter);
        label->setText(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE"));
        body->addWidget(label);
        textBrowser = new QTextBrowser(widget_2);
        textBrowser->setObjectName(QStringLiteral("textBrowser"));
        // The fixed sizes add up to the window's 500 x 560. Across: 20 + 461 + 19. Down: the title
        // strip's 32, then 17 + 21 + 29 + 437 + 24. Changing one of them means adjusting another.
        textBrowser->setFixedSize(461, 437);
        textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        body->addWidget(textBrowser);
        column->addWidget(widget_2);
    }
};

OvTextBrowser::OvTextBrowser(QWidget *parent)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
{
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(licenseStyleSheet))));
    setWindowTitle(QStringLiteral("license"));
    setTitleBar(form->widget);
    setContentContainer(form->trueWidget);
    roundCorner(this, OvFL::All);
    form->bt_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    connect(form->bt_close, &QPushButton::clicked, this, &OvTextBrowser::on_bt_close_clicked);
    setDimParent(true);
}

OvTextBrowser::~OvTextBrowser()
{
    // Frees only the struct with its pointers. The widgets are children of the dialog and go
    // afterwards, in the base class's destruction.
    delete form;
}

// The caller keeps the viewer pointer between calls. As a QPointer it turns null when the dialog
// is deleted, so the next call builds a new one; a viewer that still exists is reused with its
// text.
void OvTextBrowser::showLicence(QPointer<OvTextBrowser> &viewer, QWidget *centreOver, QWidget *parent)
{
    if (!viewer) {
        viewer = new OvTextBrowser(parent);
        viewer->loadTextFile(QStringLiteral(":/res/LICENSE.LGPLv3.txt"));
        // Self-centring is asked for only when there is no widget to centre over; otherwise the
        // move below decides the place.
        viewer->setCenterOnShow(!centreOver);
    }
    if (centreOver) {
        // Global coordinates, as the viewer is a window of its own. Over a widget 800 px wide
        // whose left edge is at 100, the viewer's left edge lands at 100 + (800 - 500) / 2 = 250.
        // A widget narrower than the viewer gives a negative offset, which still centres it.
        const QPoint topLeft = centreOver->mapToGlobal(QPoint(0, 0));
        viewer->move(topLeft.x() + (centreOver->width() - viewer->width()) / 2,
                     topLeft.y() + (centreOver->height() - viewer->height()) / 2);
    }
    viewer->show();
    // show() does nothing for a viewer that is already visible, so raise() is what brings it out
    // from behind other windows.
    viewer->raise();
}

bool OvTextBrowser::loadTextFile(const QString &path)
{
    QFile file(path);
    // On failure the text shown before stays as it was.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // Must precede readAll, which would otherwise decode with the stream's default codec.
    stream.setCodec("UTF-8");
    // Plain text, so angle brackets in the file are shown and not read as markup.
    form->textBrowser->setPlainText(stream.readAll());
    return true;
}

QString OvTextBrowser::text() const
{
    return form->textBrowser->toPlainText();
}

void OvTextBrowser::on_bt_close_clicked()
{
    close();
}

void OvTextBrowser::enterEvent(QEvent *event)
{
    BaseFramelessDialog::enterEvent(event);
    // As needed means the bar still appears only when the text is taller than the view.
    form->textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void OvTextBrowser::leaveEvent(QEvent *event)
{
    BaseFramelessDialog::leaveEvent(event);
    form->textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void OvTextBrowser::showLicenceOnPress(QWidget *line, std::function<void()> show)
{
    // The line owns the watcher, so no pointer is kept. Calling this twice for one line adds a
    // second watcher; the newest filter runs first and consumes the press, so only its callback
    // runs.
    new LicencePressWatcher(line, std::move(show));
}
