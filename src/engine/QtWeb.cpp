/*
 * Sends web requests through Qt Network and hands each outcome to the request's callback. Send
 * starts the transfer and returns; the reply's finished signal later runs the callback, with
 * status 0 for a failure. The count of unanswered requests is shared by every QtWeb, and
 * AwaitAnswers runs the event loop until it falls to zero.
 */
#include "engine/QtWeb.h"

#include "engine/QtBridge.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

constexpr qint64 kLargestAnswer = 32 << 20;

/// However steadily an answer trickles in, it must be over within this many times the patience.
constexpr int kLongestWait = 12;

int s_unanswered = 0;

} // namespace

QtWeb::QtWeb(int patienceMilliseconds) : _patience(patienceMilliseconds) {}

QtWeb::~QtWeb()
{
    // Aborting makes a running reply emit finished while the manager still exists, so its callback
    // runs with status 0 during destruction and the shared count comes down. Whatever the
    // callbacks use must still be alive here.
    for (QNetworkReply* reply : _network ? _network->findChildren<QNetworkReply*>() : QList<QNetworkReply*>())
        reply->abort();
}

void QtWeb::Send(Request request, std::function<void(Response)> answered)
{
    if (!_network)
        _network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest message(QUrl(ToQt(request.address)));
    message.setTransferTimeout(_patience);
    message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    message.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
    message.setRawHeader("Accept-Encoding", "identity");
    if (!request.sessionTicket.empty())
        message.setRawHeader("X-Session", QByteArray::fromStdString(request.sessionTicket));
    const QByteArray body = QByteArray::fromStdString(request.body);
    QNetworkReply* reply = request.method == "GET"   ? _network->get(message)
                           : request.method == "PUT" ? _network->put(message, body)
                                                     : _network->post(message, body);

    ++s_unanswered;
    QTimer::singleShot(kLongestWait * _patience, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > kLargestAnswer)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answered = std::move(answered)] {
        --s_unanswered;
        reply->deleteLater();

        // Qt's own wording would name the address, which may be a secret.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Codes below the proxy group mean that the connection failed, which includes the aborts
        // above, so a partial body is dropped even if a status had arrived. A 404 has a higher
        // code and passes through with its status and body.
        const bool broken =
            reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ProxyConnectionRefusedError;
        if (broken || status == 0)
            answered({0, "The service cannot be reached (network error " + std::to_string(reply->error()) + ")"});
        else
            answered({status, reply->readAll().toStdString()});
    });
}

void QtWeb::AwaitAnswers()
{
    while (s_unanswered > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
