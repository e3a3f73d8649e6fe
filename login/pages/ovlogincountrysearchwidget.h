#pragma once

#include "ovlogindef.h"

#include <ovpopwidget.h>

class OvLineEdit;
class QListView;
class QModelIndex;
class QStandardItemModel;

// The pop-up under a phone input's area code: a search field, the countries with their dialling codes,
// and "no results" when nothing matches. Choosing a row reports the country and closes the pop-up; every
// opening starts with the whole list.
class OvLoginCountrySearchWidget : public OvPopWidget
{
    Q_OBJECT
public:
    explicit OvLoginCountrySearchWidget(QWidget *parent);

    void setCountryList(const QList<OvLoginDef::OvCountryInfo> &countries);
    QSize sizeHint() const override { return QSize(320, 340); }

signals:
    void sigCountrySelected(const OvLoginDef::OvCountryInfo &countryInfo);

public slots:
    void _handleTextChanged(const QString &text);

protected:
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showCountries(const QList<OvLoginDef::OvCountryInfo> &countries);
    void select(const QModelIndex &index);

    QListView *m_listView;
    QWidget *m_emptyView;
    OvLineEdit *m_searchEdit;
    QStandardItemModel *m_model;
    QList<OvLoginDef::OvCountryInfo> m_countries;
};
