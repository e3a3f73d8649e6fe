#pragma once

#include "ovwebviewinterfaces.h"

#include <baseframelesswidget.h>

#include <QUrl>

#include <functional>

class ImageButton;
class OvWebView;
class QLabel;

// What the host-control window needs of the engine: the page address with its credentials, the server
// host for the module's query, downloads and their results, and the engine's log.
class OvCompereService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QString convertUrl(const QString &url) const = 0;
    virtual QString serverHost() const = 0;
    virtual void downloadFile(const QString &url, const QString &folder) = 0;
    virtual void log(const QString &line) = 0;

signals:
    // status 2: finished; fileName is the server's proposal, possibly quoted or empty.
    void downloadResult(int status, const QString &localPath, const QString &fileName, const QString &url);
};

// The frameless window in which the host controls a meeting through the meeting-control page (a
// downloadable module, type 4). The page switches the window between maximised and normal and exports
// result files through link words; exports are saved where the user chooses, only from the client's own
// folders, keeping an existing file until the new one is in place. GUI thread.
class CompereWindow : public BaseFramelessWidget, public OvWebViewDynUpsModule
{
    Q_OBJECT
public:
    using SaveFileChooser =
        std::function<QString(QWidget *parent, const QString &caption, const QString &proposed)>;

    // service: the engine's; the process's presenter when null.
    explicit CompereWindow(QWidget *parent = nullptr, OvCompereService *service = nullptr);
    ~CompereWindow() override;

    // Callers pass the title first (the meeting controller passes the host number as the title).
    void loadCompere(const QString &title, const QString &url, bool loadOnly);
    void reset();
    QString getHostNumber() const;
    QString hostControlUrl() const { return compereUrl; }
    void setEmbedded(bool embedded) { embedded_ = embedded; }
    bool isEmbedded() const { return embedded_; }
    OvWebView *webView() const { return view; }

    RookSDK::OvDynUpsModuleType moduleType() override;
    QString entry(const QMap<QString, QVariant> &entries) override;
    QString extraQuery() override;

    // The address with exactly one "locale" item of the language, unless it already has that one.
    static QUrl _fixUrlLocale(const QUrl &url, const QString &language);
    // The name to propose for an export: the server's name without its quotes, else the address's last
    // part; only ever a plain file name.
    static QString exportFileName(const QString &reportedName, const QString &address);
    // The save dialog; tests put a fake in.
    static void setSaveFileChooser(SaveFileChooser chooser);

signals:
    // An export could not be saved; the user is told.
    void sigSaveFailed(const QString &path);

public slots:
    void closeAction();
    void onMaxButtonClicked();
    void loadFinished(bool result);
    void reloadByError();
    void setMinSize(float width, float height);
    void onWebRequestService(const QUrl &url, const QString &scheme);
    void onDownloadResult(int status, const QString &localPath, const QString &fileName, const QString &url);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void setupWebView();
    void saveFile(const QString &address);
    QString askSavePath(const QString &fileName);
    bool placeFile(const QString &source, const QString &target, bool move);
    void applyRestore(bool maximized);

    OvWebView *view = nullptr;
    OvCompereService *service;
    QString compereUrl;
    bool loading = false;
    QString pendingDownload;
    bool embedded_ = false;
    QLabel *lb_title = nullptr;
    ImageButton *bt_minimize = nullptr;
    ImageButton *bt_maximize = nullptr;
    ImageButton *bt_close = nullptr;
};
