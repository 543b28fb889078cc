#include "HttpsClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <memory>

namespace platform {

namespace {

HttpsClient *gClient = nullptr;

QPointer<QNetworkAccessManager> gManager;

// Closes the connections while the application object still exists; the
// network thread's clean-up needs it.
void releaseAccessManager()
{
    delete gManager.data();
}

// One access manager for the program, released when the application object
// goes.
QNetworkAccessManager *accessManager()
{
    if (!gManager) {
        gManager = new QNetworkAccessManager(QCoreApplication::instance());
        qAddPostRoutine(releaseAccessManager);
    }
    return gManager;
}

// An HTTP answer came in: no error, or one that only reflects an HTTP error
// status (4xx, 5xx). Transport, TLS, proxy and protocol failures, time-outs
// and aborts carry no answer.
bool isHttpAnswer(QNetworkReply *reply)
{
    const int error = reply->error();
    const bool statusError = (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
                             || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
    return (error == QNetworkReply::NoError || statusError)
           && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
}

struct Transfer {
    QByteArray body;
    bool tooLarge = false;

    // Takes what has arrived, never more than one byte beyond the limit.
    void take(QNetworkReply *reply, qint64 maxBytes)
    {
        if (tooLarge || !reply->isOpen())
            return;
        body += reply->read(maxBytes + 1 - body.size());
        if (body.size() > maxBytes) {
            tooLarge = true;
            body.clear();
            reply->abort();
        }
    }
};

} // namespace

HttpsClient &https()
{
    static QtHttpsClient qtClient;
    return gClient ? *gClient : qtClient;
}

void setHttpsClient(HttpsClient *client)
{
    gClient = client;
}

void QtHttpsClient::get(const HttpsRequest &request, QObject *context, Callback done)
{
    if (request.url.scheme() != QLatin1String("https") || !request.url.isValid()) {
        HttpsAnswer answer;
        answer.errorText = QStringLiteral("not an https address");
        QMetaObject::invokeMethod(
            context, [done, answer] { done(answer); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest netRequest(request.url);
    // Certificate checks stay as Qt sets them: full verification of the
    // chain and of the host name.
    netRequest.setTransferTimeout(request.timeoutMs);
    if (!request.contentType.isEmpty())
        netRequest.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);

    QNetworkReply *reply = accessManager()->get(netRequest);
    auto transfer = std::make_shared<Transfer>();
    const qint64 maxBytes = request.maxBytes;

    QObject::connect(reply, &QNetworkReply::readyRead, reply,
                     [reply, transfer, maxBytes] { transfer->take(reply, maxBytes); });
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    const QMetaObject::Connection answered = QObject::connect(reply, &QNetworkReply::finished, context, [reply, transfer, maxBytes, done] {
        transfer->take(reply, maxBytes);
        HttpsAnswer answer;
        if (transfer->tooLarge) {
            answer.errorText = QStringLiteral("answer too large");
        } else if (!isHttpAnswer(reply)) {
            answer.errorText = reply->errorString();
        } else {
            answer.received = true;
            answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.body = transfer->body;
        }
        done(answer);
    });
    // A context that goes away drops its request without being called back.
    QObject::connect(context, &QObject::destroyed, reply, [reply, answered] {
        QObject::disconnect(answered);
        reply->abort();
    });
}

} // namespace platform
