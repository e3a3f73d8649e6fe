/*
 * Builds the whole widget tree of the effects window: a title bar, and under it a content column
 * with the video area, the indicator strip, the mirror check box row and a tab widget with four
 * list tables. setupUi creates each widget under its parent, names it, lays it out and keeps the
 * pointer in the form's fields, then calls retranslateUi for the texts. Nothing is connected here
 * and the lists get no model, so behaviour has to be added by the code that calls setupUi. That
 * code has to call setupUi before it uses a field or calls retranslateUi.
 */
#include "aivideosettingform.h"

#include <ovslider.h>
#include <ovtableview.h>
#include <svgcheckbox.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Passing the owner to the constructor installs the layout on it at once, so no setLayout call
// follows. Qt allows one layout per widget, so call this only for a widget that has none yet.
QVBoxLayout *column(QWidget *owner, const char *name)
{
    auto *layout = new QVBoxLayout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

// Call once per window, because it installs a layout on it. The widgets belong to their Qt parents
// and go with the window; the form's fields only point at them and must not be deleted through.
void AIVideoSettingForm::setupUi(QWidget *window)
{
    window->setObjectName(QStringLiteral("AIVideoSetting"));
    verticalLayout = column(window, "verticalLayout");
    container = new QWidget(window);
    container->setObjectName(QStringLiteral("container"));
    QVBoxLayout *containerLayout = column(container, "verticalLayout_2");
    verticalLayout->addWidget(container);

    titleView = new QWidget(container);
    titleView->setObjectName(QStringLiteral("titleView"));
    titleView->setMinimumHeight(30);
    auto *topLayout = new QHBoxLayout(titleView);
    topLayout->setObjectName(QStringLiteral("topLayout"));
    topLayout->setSpacing(0);
    topLayout->setContentsMargins(4, 0, 8, 0);
    // Balances the close button so that the title sits near the middle: 4 + 33 = 37 pixels are
    // taken on the left and 24 + 8 = 32 on the right, and the two stretches halve the rest. The
    // title's centre thus lies 2.5 pixels right of the bar's. Change the spacer together with the
    // button or the margins.
    topLayout->addItem(new QSpacerItem(33, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    topLayout->addStretch();
    titleLabel = new QLabel(titleView);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    topLayout->addWidget(titleLabel);
    topLayout->addStretch();
    closeBtn = new QPushButton(titleView);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setFixedSize(24, 24);
    closeBtn->setStyleSheet(
        QStringLiteral("QPushButton {\nimage: url(:/res/dialog/ic_close.png);\n}\n\n"
                       "QPushButton:Hover {\nimage: url(:/res/dialog/ic_close_hover.png);\n}\n"));
    topLayout->addWidget(closeBtn);
    containerLayout->addWidget(titleView);

    content = new QWidget(container);
    content->setObjectName(QStringLiteral("content"));
    QVBoxLayout *contentLayout = column(content, "verticalLayout_6");
    containerLayout->addWidget(content);

    videoContainer = new QWidget(content);
    videoContainer->setObjectName(QStringLiteral("videoContainer"));
    // A fixed 16:9 area. The tab widget's width below is chosen against this one, so the two
    // change together.
    videoContainer->setFixedSize(640, 360);
    gridLayout = new QGridLayout(videoContainer);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    cameraPlaceholder = new QLabel(videoContainer);
    cameraPlaceholder->setObjectName(QStringLiteral("cameraPlaceholder"));
    cameraPlaceholder->setFixedSize(62, 54);
    cameraPlaceholder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout->addWidget(cameraPlaceholder, 0, 0, Qt::AlignCenter);
    contentLayout->addWidget(videoContainer, 0, Qt::AlignHCenter);

    widgetIndicator = new QWidget(content);
    widgetIndicator->setObjectName(QStringLiteral("widgetIndicator"));
    widgetIndicator->setFixedHeight(124);
    auto *indicatorLayout = new QVBoxLayout(widgetIndicator);
    indicatorLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    indicatorLayout->setSpacing(3);
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    // The only item here that can grow: it takes the height the two fixed rows leave of the 124
    // pixels and so keeps them at the bottom edge of the strip, also when one of them is hidden.
    indicatorLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    flipContainer = new QWidget(widgetIndicator);
    flipContainer->setObjectName(QStringLiteral("flipContainer"));
    flipContainer->setFixedHeight(30);
    // Left empty here; the row has its fixed height but no content until something is added to
    // this layout.
    flipLayout = new QHBoxLayout(flipContainer);
    flipLayout->setObjectName(QStringLiteral("horizontalLayout_3"));
    flipLayout->setContentsMargins(0, 0, 0, 0);
    indicatorLayout->addWidget(flipContainer);
    effectLevel = new QWidget(widgetIndicator);
    effectLevel->setObjectName(QStringLiteral("effectLevel"));
    effectLevel->setFixedHeight(40);
    // Has the style paint this widget's background. The id selector in the style sheet keeps the
    // half-transparent fill off the slider and the button inside, which a bare QWidget selector
    // would also match.
    effectLevel->setAttribute(Qt::WA_StyledBackground);
    effectLevel->setStyleSheet(QStringLiteral("QWidget#effectLevel{background: rgba(0,0,0,0.5);}"));
    auto *levelLayout = new QHBoxLayout(effectLevel);
    levelLayout->setObjectName(QStringLiteral("horizontalLayout"));
    levelLayout->setSpacing(16);
    // The strip's 40 pixels less 7 above and 7 below leave 26, exactly the height of the clear
    // button; larger margins would squeeze it.
    levelLayout->setContentsMargins(20, 7, 12, 7);
    effectSlider = new OvSlider(effectLevel);
    effectSlider->setObjectName(QStringLiteral("effectSlider"));
    effectSlider->setOrientation(Qt::Horizontal);
    effectSlider->setRange(0, 100);
    // Replaces Qt's default page step of 10, so that a page step moves the level by one of its 100
    // units.
    effectSlider->setPageStep(1);
    effectSlider->setMaximumHeight(18);
    levelLayout->addWidget(effectSlider);
    clearBtn = new QToolButton(effectLevel);
    clearBtn->setObjectName(QStringLiteral("clearBtn"));
    clearBtn->setFixedSize(26, 26);
    clearBtn->setIconSize(QSize(26, 26));
    // The picture comes from the style sheet's image property for the normal, hovered and pressed
    // state. No QIcon is set, so a new picture has to be changed here.
    clearBtn->setStyleSheet(
        QStringLiteral("#clearBtn\n{\n    border-radius:3px;\n    image: "
                       "url(:/res/aiicons/originImage_normal.png);\n}\n\n#clearBtn:hover\n{\n"
                       "    image: url(:/res/aiicons/originImage_hover.png);\n}\n\n"
                       "#clearBtn:pressed\n{\n    image: "
                       "url(:/res/aiicons/originImage_selected.png);\n}"));
    levelLayout->addWidget(clearBtn);
    indicatorLayout->addWidget(effectLevel);
    contentLayout->addWidget(widgetIndicator);

    widgetCbFlip = new QWidget(content);
    widgetCbFlip->setObjectName(QStringLiteral("widgetCbFlip"));
    widgetCbFlip->setFixedHeight(30);
    auto *flipRow = new QHBoxLayout(widgetCbFlip);
    flipRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    // The row's 30 pixels less the top margin of 12 leave 18, the fixed height of the check box.
    flipRow->setContentsMargins(28, 12, 0, 0);
    cbVideoFlip = new SvgCheckBox(widgetCbFlip);
    cbVideoFlip->setObjectName(QStringLiteral("cbVideoFlip"));
    cbVideoFlip->setFixedHeight(18);
    flipRow->addWidget(cbVideoFlip);
    flipRow->addStretch();
    contentLayout->addWidget(widgetCbFlip);

    itemContainer = new QTabWidget(content);
    itemContainer->setObjectName(QStringLiteral("itemContainer"));
    // Two pixels wider than the 640 pixel video area; as both are centred, it extends one pixel
    // beyond the video on each side.
    itemContainer->setFixedWidth(642);
    itemContainer->setTabPosition(QTabWidget::North);
    itemContainer->setTabShape(QTabWidget::Rounded);
    itemContainer->setUsesScrollButtons(false);
    // The index ties everything together: entry i names tabs[i] and lists[i], and i is also the
    // page's index in the tab widget. 0 is vb, 1 beauty, 2 filter and 3 dh, so reordering these
    // names means changing each place that uses an index.
    const char *tabNames[4] = {"vbTab", "beautyTab", "filterTab", "dhTab"};
    const char *listNames[4] = {"vbList", "beautyList", "filterList", "dhList"};
    for (int i = 0; i < 4; ++i) {
        // Created without a parent, because addTab below hands the page to the tab widget, which
        // then owns it.
        tabs[i] = new QWidget();
        tabs[i]->setObjectName(QLatin1String(tabNames[i]));
        QVBoxLayout *tabLayout = column(tabs[i], "tabLayout");
        lists[i] = new OvTableView(tabs[i]);
        lists[i]->setObjectName(QLatin1String(listNames[i]));
        lists[i]->setShowGrid(false);
        lists[i]->setCornerButtonEnabled(false);
        lists[i]->horizontalHeader()->setDefaultSectionSize(31);
        lists[i]->verticalHeader()->setDefaultSectionSize(31);
        lists[i]->horizontalHeader()->setHighlightSections(false);
        lists[i]->verticalHeader()->setHighlightSections(false);
        tabLayout->addWidget(lists[i]);
        // The tab's title stays empty, and retranslateUi does not fill it either.
        itemContainer->addTab(tabs[i], QString());
    }
    // The stretch of 1 gives the tab widget the spare height; the other three rows of the column
    // have fixed heights.
    contentLayout->addWidget(itemContainer, 1, Qt::AlignHCenter);
    // Opens on the filter page. It has to come after the loop, since the index must exist, and a
    // slot connected to the tab widget after setupUi does not hear of this change.
    itemContainer->setCurrentIndex(2);
    retranslateUi(window);
}

// Needs the widgets of setupUi, since it uses the label and the check box without a null check. It
// only sets texts, so it can run again after a change of language.
void AIVideoSettingForm::retranslateUi(QWidget *)
{
    titleLabel->setText(QCoreApplication::translate("AIVideoSetting", "虚拟背景"));
    // The leading space is part of the source text, so a translation is found only under the key
    // that has it too.
    cbVideoFlip->setText(QCoreApplication::translate("AIVideoSetting", " 视频镜像"));
}
