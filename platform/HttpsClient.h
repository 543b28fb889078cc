#pragma once

// A small HTTPS client for one-shot GET requests, replaceable for tests.
// The server's certificate is always verified with the trust settings of
// QSslConfiguration::defaultConfiguration(); an answer that is too large or
// too slow is given up.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

namespace platform {

struct HttpsRequest {
    QUrl url;
    QByteArray contentType;      // declared for the empty request body; none when empty
    qint64 maxBytes = 64 * 1024; // larger answers are given up
    int timeoutMs = 15000;       // the transfer is given up after this long without progress
};

struct HttpsAnswer {
    bool received = false; // an HTTP answer came in whole, within the limits
    int httpStatus = 0;
    QByteArray body;
    QString errorText;     // why nothing was received
};

class HttpsClient {
public:
    using Callback = std::function<void(const HttpsAnswer &)>;
    virtual ~HttpsClient() = default;
    // Sends a GET and returns at once. `done` runs once, later, on the
    // program's thread, unless `context` has been destroyed by then (the
    // request is then dropped).
    virtual void get(const HttpsRequest &request, QObject *context, Callback done) = 0;
};

// The client in use: Qt's network access unless a test has set another.
HttpsClient &https();
// Replaces the client; nullptr brings back Qt's. Not owned.
void setHttpsClient(HttpsClient *client);

class QtHttpsClient : public HttpsClient {
public:
    void get(const HttpsRequest &request, QObject *context, Callback done) override;
};

} // namespace platform
