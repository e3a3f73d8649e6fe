/*
 * Shows the engine's statistics, one tab per section, beside a column of check boxes that choose
 * which media dumps are written. Two constant tables drive it: buildForm walks them to create the
 * text fields and the boxes, and the later methods go through the same positions to match a field
 * with its section and a box with its dump type. Refreshing reads from the presenter into the
 * fields; updating the dumps goes the other way, from the boxes to the presenter. The figures are
 * a snapshot, taken when the window is built and at each click on Refresh.
 */
#include "ovdebugwidget.h"

#include "ovdebugstatisticspresenter.h"

#include <imagebutton.h>
#include <windowutils.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
struct DebugSection
{
    // Names the page object and, with "_text" added, its text field; the other member is the
    // caption the user sees.
    const char *page;
    const char *tab;
};
// Tab order; the statistics record holds VTX before VRX and CVTX before CVRX.
constexpr DebugSection debugSections[] = {{"dba", "DBA"},       {"etc", "ETC"},   {"arx", "ARX"},
                                          {"atx", "ATX"},       {"vrx", "VRX"},   {"vtx", "VTX"},
                                          {"roster", "ROSTER"}, {"carx", "CARX"}, {"catx", "CATX"},
                                          {"cvrx", "CVRX"},     {"cvtx", "CVTX"}};
// The record's index of each tab.
constexpr int recordIndexOfTab[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 10, 9};

struct DumpSwitch
{
    const char *name;
    const char *text;
    // The number of the SDK's dump type, passed to the presenter as it is and used as the key of
    // the stored states.
    int type;
};
// A box is tied to its entry by position alone, so the order may change freely here, but dumpBoxes
// must be filled in the same order.
constexpr DumpSwitch dumpSwitches[] = {
    {"cb_decInputPVRX", "DecInputPVRX", 10},   {"cb_decInputCVRX", "DecInputCVRX", 3},
    {"cb_encOutputPVTX", "EncOutputPVTX", 9},  {"cb_encOutputCVTX", "EncOutputCVTX", 2},
    {"cb_rtpInputPVRX", "RTPInputPVRX", 12},   {"cb_rtpInputCVRX", "RTPInputCVRX", 5},
    {"cb_rtpOutputPVTX", "RTPOutputPVTX", 13}, {"cb_rtpOutputCVTX", "RTPOutputCVTX", 6},
};

ImageButton *debugTitleButton(QWidget *parent, const char *name, const QString &toolTip)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setIconSize(QSize(12, 12));
    button->setToolTip(toolTip);
    // The button has just an icon, so the tool tip's text also serves as its name for screen
    // readers.
    button->setAccessibleName(toolTip);
    return button;
}

QPushButton *debugActionButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(121, 41);
    return button;
}
} // namespace

// A null presenter means the shared instance; a test can hand in its own. The window does not own
// it, so it must outlive the window.
OvDebugWidget::OvDebugWidget(QWidget *parent, OvDebugStatisticsPresenter *presenter)
    : BaseFramelessWidget(parent)
    , presenter(presenter ? presenter : OvDebugStatisticsPresenter::instance())
{
    // Must come first: the two calls after it loop over the text fields and boxes created here,
    // and with empty lists they would do nothing and leave the window blank.
    buildForm();
    on_Refresh_clicked();
    loadDumpStates();
    // Placed after buildForm, which sets the size that centring depends on.
    centerWidget(this);
    setStyleSheet(readStyleSheetFile(QStringLiteral(":/stylesheet/OvDebugWidget.qss")));
}

// Lists the types in the order of the switches.
QVector<int> OvDebugWidget::dumpTypes()
{
    QVector<int> types;
    for (const DumpSwitch &entry : dumpSwitches)
        types.append(entry.type);
    return types;
}

void OvDebugWidget::buildForm()
{
    setObjectName(QStringLiteral("OvDebugWidget"));
    resize(904, 480);
    setWindowTitle(QStringLiteral("Statistics"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *titlebar = new QWidget(this);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setFixedHeight(24);
    auto *titleLayout = new QHBoxLayout(titlebar);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    titleLayout->addStretch();
    ImageButton *bt_min = debugTitleButton(titlebar, "bt_min", tr("最小化"));
    bt_max = debugTitleButton(titlebar, "bt_max", tr("最大化"));
    ImageButton *bt_close = debugTitleButton(titlebar, "bt_close", tr("关闭"));
    for (ImageButton *button : {bt_min, bt_max, bt_close})
        titleLayout->addWidget(button);
    layout->addWidget(titlebar);

    auto *actions = new QWidget(this);
    actions->setObjectName(QStringLiteral("widget_2"));
    auto *actionLayout = new QHBoxLayout(actions);
    auto *refresh = new QPushButton(QStringLiteral("Refresh"), actions);
    refresh->setObjectName(QStringLiteral("Refresh"));
    refresh->setMinimumSize(80, 41);
    refresh->setMaximumSize(121, 41);
    actionLayout->addWidget(refresh);
    QPushButton *updateDump = debugActionButton(actions, "bt_updateDump", tr("视频码流分析"));
    QPushButton *saveDump = debugActionButton(actions, "bt_saveDump", tr("音频码流分析"));
    actionLayout->addWidget(updateDump);
    actionLayout->addWidget(saveDump);
    actionLayout->addStretch();
    layout->addWidget(actions);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    tabWidget = new QTabWidget(body);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setMinimumSize(711, 381);
    for (const DebugSection &section : debugSections) {
        auto *page = new QWidget(tabWidget);
        page->setObjectName(QLatin1String(section.page));
        auto *pageLayout = new QVBoxLayout(page);
        auto *text = new QTextEdit(page);
        text->setObjectName(QLatin1String(section.page) + QLatin1String("_text"));
        pageLayout->addWidget(text);
        tabWidget->addTab(page, QLatin1String(section.tab));
        // The position in this list equals the tab's index, which on_Refresh_clicked relies on.
        sectionTexts.append(text);
    }
    // Opens on the ARX tab, the third entry.
    tabWidget->setCurrentIndex(2);
    bodyLayout->addWidget(tabWidget);

    auto *side = new QWidget(body);
    side->setObjectName(QStringLiteral("widget_3"));
    side->setMinimumHeight(381);
    auto *sideLayout = new QVBoxLayout(side);
    auto *switches = new QWidget(side);
    switches->setObjectName(QStringLiteral("widget_4"));
    switches->setMinimumSize(161, 191);
    auto *switchLayout = new QVBoxLayout(switches);
    switchLayout->setSpacing(5);
    switchLayout->setContentsMargins(5, 5, 5, 5);
    for (const DumpSwitch &entry : dumpSwitches) {
        auto *box = new QCheckBox(QLatin1String(entry.text), switches);
        box->setObjectName(QLatin1String(entry.name));
        switchLayout->addWidget(box);
        // Keeps box i next to dumpSwitches[i], the pairing used when states are loaded and
        // applied.
        dumpBoxes.append(box);
    }
    sideLayout->addWidget(switches);
    auto *label = new QLabel(side);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumSize(161, 191);
    label->setMaximumWidth(161);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setText(QStringLiteral(
        "Better to update dump flags before a call. After a call, retrieve dump files from your LOG folder"));
    sideLayout->addWidget(label);
    bodyLayout->addWidget(side);
    // The stretch gives all spare height to the tabs and switches, while the title bar and the
    // buttons keep theirs.
    layout->addWidget(body, 1);

    setTitleBar(titlebar, false);
    connect(refresh, &QPushButton::clicked, this, &OvDebugWidget::on_Refresh_clicked);
    connect(updateDump, &QPushButton::clicked, this, &OvDebugWidget::on_bt_updateDump_clicked);
    connect(saveDump, &QPushButton::clicked, this, &OvDebugWidget::on_bt_saveDump_clicked);
    connect(bt_min, &QPushButton::clicked, this, [this] {
        showMinimized();
        bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    });
    connect(bt_max, &QPushButton::clicked, this, [this] {
        if (isMaximized()) {
            showNormal();
            bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
        } else {
            showMaximized();
            bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
        }
    });
    connect(bt_close, &QPushButton::clicked, this, &QWidget::close);
}

void OvDebugWidget::on_Refresh_clicked()
{
    const QStringList sections = presenter->sections();
    // Tabs and record differ in order: tab 4 (VRX) reads section 5 and tab 5 (VTX) reads section
    // 4, and tabs 9 and 10 are crossed in the same way. The index table needs an entry for every
    // tab. A section missing from the list gives an empty text, and plain text keeps markup
    // characters in a display name as they are.
    for (int tab = 0; tab < sectionTexts.size(); ++tab)
        sectionTexts.at(tab)->setPlainText(sections.value(recordIndexOfTab[tab]));
}

void OvDebugWidget::loadDumpStates()
{
    const QMap<int, bool> states = presenter->dumpStates();
    // A type with no stored state shows as unticked.
    for (int i = 0; i < dumpBoxes.size(); ++i)
        dumpBoxes.at(i)->setChecked(states.value(dumpSwitches[i].type, false));
}

void OvDebugWidget::on_bt_updateDump_clicked()
{
    QMap<int, bool> states;
    unsigned int mask = 0;
    // Collects the ticked boxes in two forms, the states for later windows and the joined flags
    // for the engine. With DecInputCVRX and EncOutputCVTX ticked, the states hold 3 and 2, and the
    // mask is the flags of types 3 and 2 combined by OR. With nothing ticked, an empty map and a
    // mask of 0 are applied.
    for (int i = 0; i < dumpBoxes.size(); ++i) {
        if (!dumpBoxes.at(i)->isChecked())
            continue;
        mask |= presenter->dumpFlagValue(dumpSwitches[i].type);
        states.insert(dumpSwitches[i].type, true);
    }
    presenter->applyDumps(states, mask);
}

void OvDebugWidget::on_bt_saveDump_clicked()
{
    // Independent of the check boxes, which go to the engine through the other button.
    presenter->saveAudioDump();
}
