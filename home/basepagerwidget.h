#pragma once

#include <QWidget>

// The base of the web-hosted home pages: showing a page does nothing by itself, and every page offers the
// one page operation below.
class BasePagerWidget : public QWidget
{
public:
    explicit BasePagerWidget(QWidget *parent = nullptr);

    // The whole style-sheet file, colour tags as written; empty when it cannot be opened.
    static QString loadStyleSheet(const QString &path);

    // A page operation nothing asks for yet; every page implements it as doing nothing.
    virtual void onPageCommand(int command) = 0;

protected:
    void showEvent(QShowEvent *event) override;
};
