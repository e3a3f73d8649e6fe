/*
 * Checks the smaller parts of the login pages: loading and company dialogs, country search, row
 * delegates, title bar and the page base class. Widgets are driven through their named children
 * and watched with signal spies, while the delegates are called without a view, on hand-made row
 * rectangles, models and an image. The country tests share one sample list, whose order and names
 * they count on. Visibility matters throughout: a child of a hidden window is not visible, and the
 * country search filters only while shown, so the tests show the widget before such checks.
 */
#include "ovloginbacktitlebar.h"
#include "ovlogincountrysearchwidget.h"
#include "ovlogindelegates.h"
#include "ovloginfindcompanydialog.h"
#include "ovloginloadingdialog.h"
#include "ovloginnavigatorwidget.h"

#include <loadingview.h>
#include <ovlineedit.h>
#include <testenvironment.h>

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

using namespace OvLoginDef;

namespace {

// The tests depend on this content: 中 occurs in two names, 国 in all four, 美 in one, and row 2 is
// the entry with +1.
QList<OvCountryInfo> sampleCountries()
{
    return {{QStringLiteral("中国"), QStringLiteral("+86")},
            {QStringLiteral("中非共和国"), QStringLiteral("+236")},
            {QStringLiteral("美国"), QStringLiteral("+1")},
            {QStringLiteral("英国"), QStringLiteral("+44")}};
}

// Reads the rows through the view's model, so the result is what the filter lets through, in
// display order, not the list that was set.
QStringList shownCountries(OvLoginCountrySearchWidget &popup)
{
    auto *view = popup.findChild<QListView *>(QStringLiteral("listView"));
    QStringList names;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        names << view->model()->index(row, 0).data().value<OvCountryInfo>().name;
    return names;
}

// Needs all three: the view visible, a timer among its children, and the first of these timers
// active.
bool spinnerTurns(const QWidget &dialog)
{
    auto *loading = dialog.findChild<LoadingView *>(QStringLiteral("loadingView"));
    const QList<QTimer *> timers = loading->findChildren<QTimer *>();
    return loading->isVisible() && !timers.isEmpty() && timers.first()->isActive();
}

// A page that counts what the base calls while it is built.
class RecordingPage : public OvLoginNavigatorWidget
{
public:
    // initialize() is called here and not in the base constructor, because virtual calls made
    // there would not reach the overrides below. By now both members are set, so the overrides can
    // use them.
    RecordingPage(QStringList keys, QStringList &log)
        : OvLoginNavigatorWidget(nullptr)
        , m_keys(std::move(keys))
        , m_log(log)
    {
        initialize();
    }
    void showError(const QString &, OvNavigatorErrorType) override {}
    void initUI() override { m_log << QStringLiteral("initUI"); }
    void initConnections() override { m_log << QStringLiteral("initConnections"); }
    // With an empty m_keys nothing is added, which is the case of a page that asks for no
    // configuration.
    void cloudConfigKeys(QStringList &keys) override { keys << m_keys; }
    void onCloudConfigChanged(QMap<QString, QString> config) override
    {
        // QMap returns its keys sorted, so the entry does not depend on the order in which the
        // keys were asked for.
        m_log << QStringLiteral("config:") + QStringList(config.keys()).join(QLatin1Char(','));
    }

private:
    QStringList m_keys;
    // Refers to the test's own list, which must outlive the page; this lets the test read the log
    // after the page is gone.
    QStringList &m_log;
};

} // namespace

class TestOvLoginPageWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadingDialogSpinsOnlyWhileShown();
    void loadingTextSetBeforeTheFirstShowIsShown();
    void loadingDialogStaysDraggableWhileDimming();
    void countrySearchFiltersByName_data();
    void countrySearchFiltersByName();
    void countrySearchStartsWholeAfterHiding();
    void choosingACountryReportsItAndCloses();
    void removeIconReactsTwoPixelsBelowItsDrawing_data();
    void removeIconReactsTwoPixelsBelowItsDrawing();
    void countryRowsPaintNameLeftAndCodeRight_data();
    void countryRowsPaintNameLeftAndCodeRight();
    void accountBoxReportsRemovalsOfItsRows();
    void findCompanyOkFollowsTheText();
    void findCompanyErrorLine();
    void backBarReportsTheBackButton();
    void pagesRegisterOnlyForKeys();
};

void TestOvLoginPageWidgets::initTestCase()
{
    useTemporaryHome();
}

void TestOvLoginPageWidgets::loadingDialogSpinsOnlyWhileShown()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    OvLoginLoadingDialog dialog(&window);
    QCOMPARE(dialog.size(), QSize(180, 180));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    dialog.show();
    // A second show must neither stop the spinner nor build another one, hence the count of one
    // LoadingView below.
    dialog.show();
    QVERIFY(spinnerTurns(dialog));
    QVERIFY(dialog.dimMask());
    QCOMPARE(dialog.findChildren<LoadingView *>().size(), 1);
    dialog.setVisible(false);
    QVERIFY(!spinnerTurns(dialog));
    // Hiding must not use the spinner up: the same dialog has to turn again on its next show.
    dialog.show();
    QVERIFY(spinnerTurns(dialog));
}

void TestOvLoginPageWidgets::loadingTextSetBeforeTheFirstShowIsShown()
{
    OvLoginLoadingDialog dialog(nullptr);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("loadingText"));
    QCOMPARE(label->text(), QStringLiteral("登录中"));
    // The first show must not put the default text back over this one.
    dialog.setLoadingText(QStringLiteral("正在测试..."));
    dialog.show();
    QCOMPARE(label->text(), QStringLiteral("正在测试..."));
    QVERIFY(spinnerTurns(dialog));
}

void TestOvLoginPageWidgets::loadingDialogStaysDraggableWhileDimming()
{
    OvLoginLoadingDialog dialog(nullptr);
    // Read without showing the dialog, so the attribute has to be in place once the constructor is
    // done.
    QVERIFY(dialog.testFramelessAttribute(OvFL::Moveable));
}

void TestOvLoginPageWidgets::countrySearchFiltersByName_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("中") << "中" << QStringList{"中国", "中非共和国"};
    QTest::newRow("国") << "国" << QStringList{"中国", "中非共和国", "美国", "英国"};
    // 中国 has the code +86, yet neither this row nor the next finds it, because only names are
    // compared.
    QTest::newRow("area code is not searched") << "+86" << QStringList();
    QTest::newRow("digit") << "8" << QStringList();
    QTest::newRow("cleared") << "" << QStringList{"中国", "中非共和国", "美国", "英国"};
}

void TestOvLoginPageWidgets::countrySearchFiltersByName()
{
    QFETCH(QString, search);
    QFETCH(QStringList, shown);
    OvLoginCountrySearchWidget popup(nullptr);
    popup.setCountryList(sampleCountries());
    // Shown before the text is set, since a hidden pop-up does not filter.
    popup.show();
    // Setting "" on an edit that is already empty would change nothing and start no filtering. The
    // "x" matches no name, so each data row begins from an empty result and has to bring back its
    // own rows.
    popup.findChild<OvLineEdit *>(QStringLiteral("lineEdit"))->setText(QStringLiteral("x"));
    popup.findChild<OvLineEdit *>(QStringLiteral("lineEdit"))->setText(search);
    QCOMPARE(shownCountries(popup), shown);
    // Exactly one of the two views is visible: the list when there are matches, the empty view
    // otherwise.
    QCOMPARE(popup.findChild<QWidget *>(QStringLiteral("emptyView"))->isVisible(), shown.isEmpty());
    QCOMPARE(popup.findChild<QListView *>(QStringLiteral("listView"))->isVisible(), !shown.isEmpty());
}

void TestOvLoginPageWidgets::countrySearchStartsWholeAfterHiding()
{
    OvLoginCountrySearchWidget popup(nullptr);
    popup.setCountryList(sampleCountries());
    popup.show();
    auto *search = popup.findChild<OvLineEdit *>(QStringLiteral("lineEdit"));
    search->setText(QStringLiteral("美"));
    QCOMPARE(shownCountries(popup).size(), 1);
    // Created after show(), so the one signal counted is that of the hide.
    QSignalSpy visibility(&popup, &OvPopWidget::sigVisibleChanged);
    popup.hide();
    QCOMPARE(visibility.size(), 1);
    // The text and the filter are both reset on hiding, so the next opening starts with all four
    // countries.
    QVERIFY(search->text().isEmpty());
    QCOMPARE(shownCountries(popup).size(), 4);
    // While hidden the search does not filter.
    popup._handleTextChanged(QStringLiteral("美"));
    QCOMPARE(shownCountries(popup).size(), 4);
}

void TestOvLoginPageWidgets::choosingACountryReportsItAndCloses()
{
    OvLoginCountrySearchWidget popup(nullptr);
    popup.setCountryList(sampleCountries());
    popup.resize(320, 340);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QSignalSpy selected(&popup, &OvLoginCountrySearchWidget::sigCountrySelected);
    auto *view = popup.findChild<QListView *>(QStringLiteral("listView"));
    // Row 2 is 美国, the entry with the code +1. visualRect gives usable coordinates only once the
    // view is laid out, hence the wait above.
    const QRect row = view->visualRect(view->model()->index(2, 0));
    QCOMPARE(row.height(), 32);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().first().value<OvCountryInfo>().code, QStringLiteral("+1"));
    QVERIFY(!popup.isVisible());
}

void TestOvLoginPageWidgets::removeIconReactsTwoPixelsBelowItsDrawing_data()
{
    QTest::addColumn<int>("below");
    QTest::addColumn<bool>("deletable");
    QTest::addColumn<bool>("removes");
    // The icon is drawn from 8 px below the row's top, so 9 px already lies below its upper edge
    // but does not react yet; the first reacting line is 10.
    QTest::newRow("9 px below the top") << 9 << true << false;
    QTest::newRow("10 px below the top") << 10 << true << true;
    QTest::newRow("25 px below the top") << 25 << true << true;
    QTest::newRow("27 px below the top") << 27 << true << false;
    // The same area does nothing special when rows are not removable; the press then chooses the
    // row.
    QTest::newRow("on the icon, rows not removable") << 12 << false << false;
}

void TestOvLoginPageWidgets::removeIconReactsTwoPixelsBelowItsDrawing()
{
    QFETCH(int, below);
    QFETCH(bool, deletable);
    QFETCH(bool, removes);
    OvLoginDropListItemDelegate delegate(nullptr);
    delegate.setDeletable(deletable);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(OvLineDropBoxData{QStringLiteral("zhang"), QVariant()}),
                  Qt::DisplayRole);
    // An empty row in front puts the tested one at index 1, so a removal reported with a default
    // row of 0 would be noticed.
    model.appendRow(new QStandardItem);
    model.appendRow(item);
    QSignalSpy removals(&delegate, &OvLoginDropListItemDelegate::btnClick);
    QSignalSpy clicks(&delegate, &OvLineEditDropListItemDelegate::sigItemClick);
    QStyleOptionViewItem option;
    // Placed as the second 32 px row. With its top at 32 and not 0, a position taken relative to
    // the row instead of the view would miss.
    option.rect = QRect(0, 32, 300, 32);
    const QRectF drawn = OvLoginDropListItemDelegate::deleteIconRect(option.rect);
    QCOMPARE(drawn.top(), 40.0);
    // right() is 299, so x is 279; for the row "10 px" y is 32 + 10 = 42, two below the drawn top
    // of 40.
    const QPointF press(option.rect.right() - 20, option.rect.top() + below);
    QMouseEvent event(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // editorEvent is public in QAbstractItemDelegate but protected in Qt's styled delegate, so the
    // call goes through the base and still reaches the override.
    QAbstractItemDelegate &base = delegate;
    base.editorEvent(&event, &model, option, model.index(1, 0));
    QCOMPARE(removals.size(), removes ? 1 : 0);
    // A press that removes nothing chooses the row.
    QCOMPARE(clicks.size(), removes ? 0 : 1);
    // first() must not be called on an empty spy, so the arguments are looked at only where a
    // removal is expected.
    if (removes) {
        QCOMPARE(removals.first().at(0).toString(), QStringLiteral("zhang"));
        QCOMPARE(removals.first().at(1).toInt(), 1);
    }
}

void TestOvLoginPageWidgets::countryRowsPaintNameLeftAndCodeRight_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("background");
    QTest::newRow("plain") << int(QStyle::State_None) << false;
    QTest::newRow("hovered") << int(QStyle::State_MouseOver) << true;
    QTest::newRow("selected") << int(QStyle::State_Selected) << true;
}

void TestOvLoginPageWidgets::countryRowsPaintNameLeftAndCodeRight()
{
    QFETCH(int, state);
    QFETCH(bool, background);
    OvLoginSearchListItemDelegate delegate(nullptr);
    QStandardItemModel model;
    auto *item = new QStandardItem;
    item->setData(QVariant::fromValue(OvCountryInfo{QStringLiteral("中国"), QStringLiteral("+86")}),
                  Qt::DisplayRole);
    model.appendRow(item);
    QImage image(300, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State(state);
    // The width comes from the option's rectangle, the height is fixed at 32.
    QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(300, 32));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
    // Between the name and the code only the background shows.
    QCOMPARE(image.pixelColor(150, 3) != QColor(Qt::white), background);
    // Start values outside the image: if no dark pixel is found, leftmostInk stays 300 and the
    // check below fails.
    int rightmostInk = -1;
    int leftmostInk = image.width();
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 7; y < 30; ++y) {
            // Dark pixels count as text. The hover and selection backgrounds must stay at a
            // lightness of 128 or more, or they would be taken for ink.
            if (image.pixelColor(x, y).lightness() < 128) {
                rightmostInk = qMax(rightmostInk, x);
                leftmostInk = qMin(leftmostInk, x);
            }
        }
    }
    // The name has to start between x = 5 and 19, and the code has to end between x = 271 and 295
    // of the 300 px.
    QVERIFY2(leftmostInk >= 5 && leftmostInk < 20, qPrintable(QString::number(leftmostInk)));
    QVERIFY2(rightmostInk <= image.width() - 5 && rightmostInk > image.width() - 30,
             qPrintable(QString::number(rightmostInk)));
}

void TestOvLoginPageWidgets::accountBoxReportsRemovalsOfItsRows()
{
    OvLoginInputDropDownBox box(nullptr);
    QSignalSpy removals(&box, &OvLoginInputDropDownBox::sigItemRemove);
    auto *first = box.findChild<OvLoginDropListItemDelegate *>();
    QVERIFY(first);
    // Emits the delegate's signal directly, without a list on screen; the box has to pass on both
    // the text and the row unchanged.
    emit first->btnClick(QStringLiteral("zhang"), 2);
    QCOMPARE(removals.size(), 1);
    QCOMPARE(removals.first().at(0).toString(), QStringLiteral("zhang"));
    QCOMPARE(removals.first().at(1).toInt(), 2);
    // A box without removable rows gets a new delegate; the old one stays its child.
    box.setItemDeletable(false);
    // Only direct children are counted: the delegate from the constructor and its replacement.
    // Code that looks up a delegate by type can therefore still meet the old one.
    QCOMPARE(box.findChildren<OvLoginDropListItemDelegate *>(QString(), Qt::FindDirectChildrenOnly).size(),
             2);
}

void TestOvLoginPageWidgets::findCompanyOkFollowsTheText()
{
    OvLoginFindCompanyDialog dialog(nullptr);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btnOk"));
    auto *input = dialog.findChild<OvLineEdit *>(QStringLiteral("input"));
    auto *error = dialog.findChild<QLabel *>(QStringLiteral("labelError"));
    QVERIFY(!ok->isEnabled());
    dialog.setErrorText(QStringLiteral("未找到"));
    // One character is enough to enable the button, as the text is not checked for being an
    // address. The edit also clears the error set just before.
    input->setText(QStringLiteral("a"));
    QVERIFY(ok->isEnabled());
    QVERIFY(error->text().isEmpty());
    input->setText(QString());
    QVERIFY(!ok->isEnabled());
    input->setText(QStringLiteral("me@velmora.invalid"));
    // Shown only now, so that the later visibility checks mean something.
    dialog.show();
    QSignalSpy finds(&dialog, &OvLoginFindCompanyDialog::sigFindCompany);
    ok->click();
    QCOMPARE(finds.size(), 1);
    QCOMPARE(finds.first().first().toString(), QStringLiteral("me@velmora.invalid"));
    // OK only reports the text and leaves the dialog open; Cancel, further down, closes it.
    QVERIFY(dialog.isVisible());
    dialog.clearInput();
    QVERIFY(input->text().isEmpty());
    QVERIFY(!ok->isEnabled());
    dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    QVERIFY(!dialog.isVisible());
}

void TestOvLoginPageWidgets::findCompanyErrorLine()
{
    OvLoginFindCompanyDialog dialog(nullptr);
    // Without this the error label could not be visible, whatever its text.
    dialog.show();
    auto *error = dialog.findChild<QLabel *>(QStringLiteral("labelError"));
    dialog.setErrorText(QStringLiteral("该邮箱未开通企业单点登录"));
    QVERIFY(error->isVisible());
    // Looks only for the beginning of the message, so the label need not hold exactly the text
    // that was set.
    QVERIFY(error->text().contains(QStringLiteral("该邮箱")));
    // The sheet parsed with the theme's colours: the error line is red.
    QCOMPARE(error->palette().color(QPalette::WindowText), QColor(0xFF, 0x52, 0x52));
    // An empty text hides the line instead of leaving an empty label in place.
    dialog.setErrorText(QString());
    QVERIFY(!error->isVisible());
}

void TestOvLoginPageWidgets::backBarReportsTheBackButton()
{
    OvLoginBackTitleBar bar(nullptr);
    bar.setTitle(QStringLiteral("注册"));
    QSignalSpy back(&bar, &OvLoginBackTitleBar::sigBackClicked);
    // The bar itself only reports the click; what going back means is left to whoever connects to
    // the signal.
    bar.findChild<QPushButton *>(QStringLiteral("backBtn"))->click();
    QCOMPARE(back.size(), 1);
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("注册"));
}

void TestOvLoginPageWidgets::pagesRegisterOnlyForKeys()
{
    QStringList log;
    {
        // The page is destroyed before the log is compared, so the list also shows that nothing
        // was logged during destruction.
        RecordingPage page(QStringList(), log);
    }
    QCOMPARE(log, (QStringList{"initUI", "initConnections"}));
    log.clear();
    {
        RecordingPage page(QStringList{"showLicenseInfo"}, log);
        // Compared while the page still lives and with no event loop run: the configuration
        // arrives during initialize(), after the interface and the connections are built, so a
        // handler may rely on both.
        QCOMPARE(log, (QStringList{"initUI", "initConnections", "config:showLicenseInfo"}));
    }
}

TAMARO_TEST_MAIN(TestOvLoginPageWidgets)
#include "tst_ovloginpagewidgets.moc"
