#include "ovweburlschemehandler.h"

#include "ovwebview.h"

#include <QWebEngineUrlRequestJob>

OvWebUrlSchemeHandler::OvWebUrlSchemeHandler(OvWebView *parent)
    : QWebEngineUrlSchemeHandler(parent)
{}

void OvWebUrlSchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    static_cast<OvWebView *>(parent())->handleUrl(job->requestUrl());
    // A job nobody answers would keep the page waiting.
    job->fail(QWebEngineUrlRequestJob::RequestAborted);
}
