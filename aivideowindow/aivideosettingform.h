/*
 * Gathers the window's widget pointers in one plain struct. They are null until setupUi fills
 * them; afterwards the widgets belong to the window's Qt parent chain, not to this struct.
 */
#pragma once

class OvSlider;
class OvTableView;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class SvgCheckBox;

// The widgets of the AI video effects window under the object names its style sheet selects.
struct AIVideoSettingForm
{
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *container = nullptr;
    QWidget *titleView = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeBtn = nullptr;
    QWidget *content = nullptr;
    QWidget *videoContainer = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *cameraPlaceholder = nullptr;
    QWidget *widgetIndicator = nullptr;
    QWidget *flipContainer = nullptr;
    QHBoxLayout *flipLayout = nullptr;
    QWidget *effectLevel = nullptr;
    OvSlider *effectSlider = nullptr;
    QToolButton *clearBtn = nullptr;
    QTabWidget *itemContainer = nullptr;
    // Both arrays share one index, which is also the page index: tabs[i] is the page that holds
    // lists[i].
    QWidget *tabs[4] = {};
    OvTableView *lists[4] = {};
    QWidget *widgetCbFlip = nullptr;
    SvgCheckBox *cbVideoFlip = nullptr;

    void setupUi(QWidget *window);
    void retranslateUi(QWidget *window);
};
