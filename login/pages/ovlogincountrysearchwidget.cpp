/*
 * Filters a list of countries by the typed text and reports the one the user clicks. m_countries
 * keeps the full list, while the model holds just the rows on show; showCountries() rebuilds it
 * from nothing for a new list, a search or a reset. Each row carries its whole country record
 * under the display role, where the delegate reads it for painting and select() reads it for the
 * signal. Hiding the pop-up clears the search and restores the full list.
 */
#include "ovlogincountrysearchwidget.h"

#include "loginpagesresources.h"
#include "ovlogindelegates.h"

#include <ovlineedit.h>

#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

OvLoginCountrySearchWidget::OvLoginCountrySearchWidget(QWidget *parent)
    : OvPopWidget(parent)
    , m_listView(new QListView(this))
    , m_emptyView(new QWidget(this))
    , m_searchEdit(new OvLineEdit(this))
    , m_model(new QStandardItemModel(this))
{
    // Q_DECLARE_METATYPE is enough for QVariant; registering the name also lets the record travel
    // through queued signals.
    qRegisterMetaType<OvLoginDef::OvCountryInfo>("OvLoginDef::OvCountryInfo");
    setObjectName(QStringLiteral("OvLoginCountrySearchWidget"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 18, 16, 18);
    layout->setSpacing(14);
    m_searchEdit->setObjectName(QStringLiteral("lineEdit"));
    m_searchEdit->setPlaceholderText(tr("搜索"));
    m_searchEdit->setLeftIcon(QStringLiteral(":/res/baseUi/ic_drop_search.svg"));
    m_emptyView->setObjectName(QStringLiteral("emptyView"));
    auto *emptyLayout = new QVBoxLayout(m_emptyView);
    emptyLayout->setContentsMargins(0, 40, 0, 0);
    emptyLayout->setSpacing(0);
    auto *emptyText = new QLabel(tr("无搜索结果"), m_emptyView);
    emptyText->setObjectName(QStringLiteral("emptyText"));
    emptyLayout->addWidget(emptyText, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_emptyView->hide();
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setStyleSheet(QString());
    m_listView->setMouseTracking(true);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setItemDelegate(new OvLoginSearchListItemDelegate(m_listView));
    m_listView->setModel(m_model);
    m_listView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_searchEdit);
    // Both views have stretch 1, but showCountries() shows one at a time, so the visible one gets
    // all the height left under the search field.
    layout->addWidget(m_emptyView, 1);
    layout->addWidget(m_listView, 1);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_search_country.qss")));
    connect(m_listView, &QListView::clicked, this, &OvLoginCountrySearchWidget::select);
    connect(m_searchEdit, &OvLineEdit::sigTextChanged, this, &OvLoginCountrySearchWidget::_handleTextChanged);
}

void OvLoginCountrySearchWidget::setCountryList(const QList<OvLoginDef::OvCountryInfo> &countries)
{
    m_countries = countries;
    showCountries(m_countries);
}

void OvLoginCountrySearchWidget::showCountries(const QList<OvLoginDef::OvCountryInfo> &countries)
{
    m_model->clear();
    // An empty list swaps the rows for the no-results text, also when setCountryList() is given no
    // countries.
    m_listView->setVisible(!countries.isEmpty());
    m_emptyView->setVisible(countries.isEmpty());
    for (const OvLoginDef::OvCountryInfo &country : countries) {
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(country), Qt::DisplayRole);
        m_model->appendRow(item);
    }
    m_listView->update();
}

void OvLoginCountrySearchWidget::_handleTextChanged(const QString &text)
{
    // hide() has already made the widget invisible when hideEvent() resets the field, so a change
    // signal from that reset ends here.
    if (!isVisible())
        return;
    if (text.isEmpty()) {
        showCountries(m_countries);
        return;
    }
    QList<OvLoginDef::OvCountryInfo> matching;
    for (const OvLoginDef::OvCountryInfo &country : qAsConst(m_countries)) {
        // Looks for a case-sensitive part of the name and ignores the code: "hin" finds "China",
        // "china" does not.
        if (country.name.contains(text, Qt::CaseSensitive))
            matching.append(country);
    }
    showCountries(matching);
}

void OvLoginCountrySearchWidget::select(const QModelIndex &index)
{
    // The record has to be read before hide(): hideEvent() clears the model, and index then no
    // longer refers to a row.
    emit sigCountrySelected(index.data(Qt::DisplayRole).value<OvLoginDef::OvCountryInfo>());
    hide();
}

void OvLoginCountrySearchWidget::hideEvent(QHideEvent *event)
{
    OvPopWidget::hideEvent(event);
    m_searchEdit->setText(QString());
    // Called explicitly because _handleTextChanged() does nothing while the pop-up is hidden.
    showCountries(m_countries);
}

void OvLoginCountrySearchWidget::enterEvent(QEvent *event)
{
    OvPopWidget::enterEvent(event);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void OvLoginCountrySearchWidget::leaveEvent(QEvent *event)
{
    OvPopWidget::leaveEvent(event);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
