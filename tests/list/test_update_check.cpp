// The update check against a real TLS server on 127.0.0.1: the request, the
// offer of a newer version in both languages, the download address, and
// answers that must be ignored without disturbing the window.

#include "ListTestSupport.h"
#include "tests/support/TestMain.h"

#include "windows/list/frmGesAuswahl.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTableView>
#include <QTimer>

namespace {

// The path is fixed at build time from the source folder, so the tests do not depend on the
// directory they are started in.
QString certFile(const QString &name)
{
    return QStringLiteral(TALVO_TEST_SOURCE_DIR "/list/certs/") + name;
}

// A one-file HTTPS server on 127.0.0.1 that answers every request with the
// same response, or never answers. It closes after a minute at the latest.
class UpdateServer : public QObject {
public:
    // Silent still reads and records the request, but writes nothing and leaves the connection
    // open, so the client runs into its own timeout.
    enum class Behaviour { Answer, Silent };

    // The server is listening when the constructor returns, so url() already carries the real
    // port. A missing certificate or a failed listen ends the whole run with qFatal, as no test
    // could mean anything without the server.
    UpdateServer(const QString &certName, Behaviour behaviour, const QByteArray &body, int status = 200)
        : mBehaviour(behaviour), mBody(body), mStatus(status)
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        const auto certs = QSslCertificate::fromPath(certFile(certName + ".pem"));
        QFile keyFile(certFile(certName + ".key"));
        if (certs.isEmpty() || !keyFile.open(QIODevice::ReadOnly))
            qFatal("test certificate %s missing", qPrintable(certName));
        config.setLocalCertificate(certs.first());
        // The key must be an elliptic curve key in PEM form; another kind would load as a null key
        // and the handshakes would fail.
        config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem));
        // This concerns the server's side alone: it asks the client for no certificate. The client
        // goes on checking the server's certificate in full.
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        mServer.setSslConfiguration(config);
        connect(&mServer, &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes; });
        // QSslServer queues a connection after its TLS handshake has succeeded. A client that
        // refuses the certificate therefore shows up in handshakes at most, not in requestLines.
        connect(&mServer, &QTcpServer::pendingConnectionAvailable, this, &UpdateServer::takeConnections);
        // Port 0 lets the system choose a free port, so several runs can go on side by side.
        if (!mServer.listen(QHostAddress::LocalHost, 0))
            qFatal("test server cannot listen: %s", qPrintable(mServer.errorString()));
        // With mServer as its context, the timer is dropped when the server is destroyed earlier.
        QTimer::singleShot(60000, &mServer, [this] { mServer.close(); });
    }

    QString url() const { return QStringLiteral("https://127.0.0.1:%1/").arg(mServer.serverPort()); }

    QStringList requestLines;
    QList<QByteArray> contentTypes;
    int handshakes = 0;

private:
    void takeConnections()
    {
        // Takes whatever is queued, since more than one connection may be waiting by the time the
        // signal is handled.
        while (QTcpSocket *socket = mServer.nextPendingConnection()) {
            // A request may arrive in several pieces. The buffer belongs to one connection and
            // lives as long as the handler that holds it.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                // The blank line ends the headers. Until it has arrived nothing is recorded, and
                // the next readyRead continues with the same buffer.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                // Splitting at the line feed leaves a carriage return at the end of a line;
                // trimmed() removes it, so the recorded line compares equal to "GET
                // /talvo_version.jsn HTTP/1.1".
                const QList<QByteArray> lines = buffer->left(end).split('\n');
                requestLines << QString::fromLatin1(lines.first().trimmed());
                for (const QByteArray &line : lines) {
                    // Header names may come in any case, so a lower-case copy is compared.
                    // "content-type:" has 13 characters, and mid(13) takes the value from the
                    // original line.
                    if (line.toLower().startsWith("content-type:"))
                        contentTypes << line.mid(13).trimmed();
                }
                // Without this, later data on the connection would find the old headers again and
                // record the same request twice.
                buffer->clear();
                if (mBehaviour == Behaviour::Silent)
                    return;
                // The length is counted in bytes of the UTF-8 body, so the client knows when the
                // answer is complete. A status of 404 goes out as "HTTP/1.1 404 Status" with the
                // same body.
                QByteArray response = "HTTP/1.1 " + QByteArray::number(mStatus) + " Status\r\n"
                                      "Content-Type: application/json\r\n"
                                      "Content-Length: " + QByteArray::number(mBody.size()) + "\r\n"
                                      "Connection: close\r\n\r\n";
                socket->write(response + mBody);
                // The socket closes after the bytes still waiting have been written, so the answer
                // is not cut off.
                socket->disconnectFromHost();
            });
        }
    }

    QSslServer mServer;
    Behaviour mBehaviour;
    QByteArray mBody;
    int mStatus;
};

// Qt's client, with a count of the answers it has delivered (after the
// window has handled each).
class CountingHttps : public platform::HttpsClient {
public:
    // The client registers itself for as long as it lives. It must exist before a window opens, or
    // the window's request would go past it.
    CountingHttps() { platform::setHttpsClient(this); }
    ~CountingHttps() override { platform::setHttpsClient(nullptr); }
    QList<platform::HttpsRequest> requests;
    QList<platform::HttpsAnswer> answers;

    void get(const platform::HttpsRequest &request, QObject *context, Callback done) override
    {
        requests << request;
        // The window's callback runs first and the answer is recorded after it. One entry in
        // answers therefore means that the window has finished with it, dialog included. A failed
        // or timed-out request is recorded too, with received false.
        mReal.get(request, context, [this, done](const platform::HttpsAnswer &answer) {
            done(answer);
            answers << answer;
        });
    }

private:
    platform::QtHttpsClient mReal;
};

// Both values are put in with one arg() call, so a "%2" inside the version would not be replaced
// again. They go in unescaped and must not contain quotes or backslashes.
QByteArray updateInfo(const QString &version, const QString &baseUrl = "https://www.example.ch/talvo/download.html")
{
    return QStringLiteral("{\"Version\": \"%1\", \"BaseURL\": \"%2\"}").arg(version, baseUrl).toUtf8();
}

} // namespace

// init builds the database, the recorders and the client anew for each test and each data row, so
// the counts in them begin at zero. A test prepares language, timeout and button answers first and
// opens the window last.
class TestUpdateCheck : public QObject {
    Q_OBJECT

    App &app() { return *AppInstance(); }
    std::unique_ptr<testing::TempDatabase> mDb;
    std::unique_ptr<testing::RecordingMessages> mMessages;
    std::unique_ptr<testing::RecordingBrowser> mBrowser;
    std::unique_ptr<CountingHttps> mHttps;

    // Opens a list window against the server and waits for the answer.
    std::unique_ptr<frmGesAuswahl> openWindow(const UpdateServer &server)
    {
        // The address must be set before the window is built, because opening the window sends the
        // request.
        listsettings::setUpdateServerUrl(server.url());
        auto window = std::make_unique<frmGesAuswahl>();
        // The macro leaves its function with a plain return on failure, which does not compile in
        // a function returning a pointer; the lambda takes that return. After a timeout the test
        // is marked failed, but the window is still handed back. The limit of 10 seconds lies
        // above the client's own timeout of 5.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(mHttps->answers.size(), 1, 10000); }();
        return window;
    }

    // A failed check returns from this helper alone, and the calling test goes on, already marked
    // as failed.
    void verifyNothingShown(frmGesAuswahl &window)
    {
        QVERIFY(mMessages->questions.isEmpty());
        QVERIFY(mMessages->shown.isEmpty());
        QVERIFY(mBrowser->opened.isEmpty());
        QVERIFY(window.Status()->text().isEmpty());
        // Green is the colour of Status without a notice; an offer turns it to orange, 0xFF8040.
        QCOMPARE(window.Status()->palette().color(QPalette::WindowText), QColor(QRgb(0x008000)));
    }

    void verifyStillWorking(frmGesAuswahl &window)
    {
        // Stores application 1 in the test's own database, so this helper can be used once per
        // test.
        QVERIFY(listtest::addGesuch(*mDb, 1, "A1", "Rossi", "Mario", "A1_DB"));
        window.fld_name()->setText("Ross");
        // The click goes through the button itself, which shows that the window still takes events
        // after the ignored answer.
        QTest::mouseClick(window.pbSearch(), Qt::LeftButton);
        QCOMPARE(window.tblGesuche()->model()->rowCount(), 1);
        QVERIFY(window.pbUpdate()->isEnabled());
        QVERIFY(mMessages->shown.isEmpty());
    }

private slots:
    void initTestCase()
    {
        // The client trusts the test authority, with every check in place.
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // A certificate file that cannot be read fails here, not later as a puzzling refusal in
        // the other tests.
        QVERIFY(config.addCaCertificates(certFile("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(config);
    }

    void init()
    {
        mMessages = std::make_unique<testing::RecordingMessages>();
        mBrowser = std::make_unique<testing::RecordingBrowser>();
        mHttps = std::make_unique<CountingHttps>();
        mDb = std::make_unique<testing::TempDatabase>();
        QVERIFY(mDb->isValid());
        testing::startWith(app(), mDb->path());
        QVERIFY(app().mDB);
        // A marker no server sends, so an ignored answer can be told from one that stored an empty
        // version.
        app().gNewestVersionTxt = "unchanged";
        listsettings::setUpdateTimeoutMs(5000);
    }

    // Runs after a failed test as well, so changed addresses and timeouts do not reach the next
    // one. The connection is closed before its database is removed.
    void cleanup()
    {
        listsettings::resetToBuildSettings();
        mHttps.reset();
        mBrowser.reset();
        mMessages.reset();
        app().mDB.reset();
        mDb.reset();
    }

    // One GET of the update information when the window opens, nothing
    // more.
    void oneRequestWhenTheWindowOpens()
    {
        UpdateServer server("server", UpdateServer::Behaviour::Answer, updateInfo("4.1.0"));
        auto window = openWindow(server);
        QCOMPARE(server.requestLines, QStringList{"GET /talvo_version.jsn HTTP/1.1"});
        QCOMPARE(server.contentTypes, QList<QByteArray>{"application/json; charset=utf-8"});
        QVERIFY(mHttps->answers.first().received);
        // The size limit travels with the request, so the client can break off a longer answer
        // while it is still arriving.
        QCOMPARE(mHttps->requests.first().maxBytes, listsettings::kMaxUpdateInfoBytes);
        // Gives a second request time to arrive; without the wait, the count below would be taken
        // too early to notice one.
        QTest::qWait(50);
        QCOMPARE(server.requestLines.size(), 1);
    }

    void versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("offered");
        QTest::newRow("4.1.1 I") << "4.1.1" << "I" << true;
        // At the fourth character "0" stands against the "." of 4.1.0, and "0" sorts higher, so
        // this version counts as newer.
        QTest::newRow("4.10.0 D") << "4.10.0" << "D" << true;
        // A language other than "I" gets the German texts.
        QTest::newRow("4.2 other language") << "4.2" << "X" << true;
        QTest::newRow("4.1.0 equal") << "4.1.0" << "I" << false;
        QTest::newRow("4.0.9 older") << "4.0.9" << "D" << false;
        // The first character decides: "1" sorts before "4", so the version counts as older than
        // 4.1.0.
        QTest::newRow("10.0.0 older as text") << "10.0.0" << "I" << false;
    }

    // Versions compare as text; a newer one is announced in Status (orange)
    // and offered in a two-button dialog with the language's texts.
    void versions()
    {
        QFETCH(QString, version);
        QFETCH(QString, language);
        QFETCH(bool, offered);
        app().mLang = language;
        UpdateServer server("server", UpdateServer::Behaviour::Answer, updateInfo(version));
        auto window = openWindow(server);
        // The version and the address are taken over from a valid answer even when nothing is
        // offered; the comparison decides about the notice alone.
        QCOMPARE(app().gNewestVersionTxt, version);
        QCOMPARE(window->BaseAddress, QStringLiteral("https://www.example.ch/talvo/download.html"));
        QCOMPARE(window->UpdateInfo.value("Version").toString(), version);
        if (!offered) {
            verifyNothingShown(*window);
            return;
        }
        const bool italian = language == "I";
        const QString notice = italian ? "Versione più recente (" + version + ") disponibile."
                                       : "Eine neuere Version (" + version + ") ist verfügbar.";
        QCOMPARE(window->Status()->text(), notice);
        QCOMPARE(window->Status()->palette().color(QPalette::WindowText), QColor(QRgb(0xFF8040)));
        QCOMPARE(mMessages->questions.size(), 1);
        QCOMPARE(mMessages->questions.first().text, notice);
        QCOMPARE(mMessages->questions.first().icon, platform::DialogIcon::Warning);
        QCOMPARE(mMessages->explanations.first(),
                 italian ? QStringLiteral("Si prega di scaricare.") : QStringLiteral("Bitte herunterladen."));
        QCOMPARE(mMessages->buttonCaptions.first(), italian ? QStringList({"Scaricare", "Più tardi"})
                                                            : QStringList({"Herunterladen", "Später"}));
        QVERIFY(mBrowser->opened.isEmpty()); // the dialog was closed without a choice
    }

    void downloadOpensExactlyTheBaseUrl_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        // The number is the button's place in the captions: 0 downloads, 1 puts it off.
        QTest::newRow("Herunterladen") << 0 << true;
        QTest::newRow("Später") << 1 << false;
    }

    void downloadOpensExactlyTheBaseUrl()
    {
        QFETCH(int, button);
        QFETCH(bool, opens);
        app().mLang = "D";
        // The answer is queued before the window opens, because the dialog appears while
        // openWindow is still waiting.
        mMessages->buttonAnswers << button;
        // The query part and the different host show that the address is opened as it was
        // received, with nothing added or cut off.
        const QString base = "https://downloads.example.ch/talvo/setup-4.2.0.html?from=4.1.0";
        UpdateServer server("server", UpdateServer::Behaviour::Answer, updateInfo("4.2.0", base));
        auto window = openWindow(server);
        QCOMPARE(mMessages->questions.size(), 1);
        if (opens) {
            QCOMPARE(mBrowser->opened.size(), 1);
            QCOMPARE(mBrowser->opened.first().toString(), base);
        } else {
            QVERIFY(mBrowser->opened.isEmpty());
        }
        // The notice stays either way.
        QCOMPARE(window->Status()->text(), QStringLiteral("Eine neuere Version (4.2.0) ist verfügbar."));
        QCOMPARE(window->Status()->palette().color(QPalette::WindowText), QColor(QRgb(0xFF8040)));
    }

    // The HTTP status is not consulted: update information in an error
    // answer counts all the same.
    void errorStatusWithUpdateInformation()
    {
        UpdateServer server("server", UpdateServer::Behaviour::Answer, updateInfo("4.1.1"), 404);
        auto window = openWindow(server);
        QCOMPARE(mMessages->questions.size(), 1);
        QCOMPARE(app().gNewestVersionTxt, QStringLiteral("4.1.1"));
    }

    void answersThatAreIgnored_data()
    {
        QTest::addColumn<QString>("cert");
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("timeoutMs");
        // True means that the answer arrived and its content was refused; false means that the
        // client delivered no usable answer at all.
        QTest::addColumn<bool>("received");
        const int answer = int(UpdateServer::Behaviour::Answer);
        // JSON allows spaces before the closing brace, so this is valid update information with a
        // newer version. Its size of more than one MiB is the sole reason to refuse it.
        const QByteArray padded = "{\"Version\": \"9.9.9\", \"BaseURL\": \"https://www.example.ch/\""
                                  + QByteArray(1024 * 1024, ' ') + "}";
        QTest::newRow("empty body") << "server" << answer << QByteArray() << 5000 << true;
        QTest::newRow("not JSON") << "server" << answer << QByteArray("Version 9.9.9") << 5000 << true;
        QTest::newRow("JSON array") << "server" << answer
                                    << QByteArray("[\"9.9.9\", \"https://www.example.ch/\"]") << 5000 << true;
        QTest::newRow("no Version") << "server" << answer << QByteArray("{\"BaseURL\": \"https://www.example.ch/\"}")
                                    << 5000 << true;
        QTest::newRow("no BaseURL") << "server" << answer << QByteArray("{\"Version\": \"9.9.9\"}") << 5000 << true;
        // 9.9 is a JSON number here; a version counts only as a string.
        QTest::newRow("Version a number") << "server" << answer
                                          << QByteArray("{\"Version\": 9.9, \"BaseURL\": \"https://www.example.ch/\"}")
                                          << 5000 << true;
        // This row and the next three differ from a valid offer in the address alone: it must be a
        // complete https address.
        QTest::newRow("http BaseURL") << "server" << answer << updateInfo("9.9.9", "http://www.example.ch/talvo/")
                                      << 5000 << true;
        QTest::newRow("file BaseURL") << "server" << answer << updateInfo("9.9.9", "file:///etc/passwd") << 5000
                                      << true;
        QTest::newRow("script BaseURL") << "server" << answer << updateInfo("9.9.9", "javascript:alert(1)") << 5000
                                        << true;
        QTest::newRow("relative BaseURL") << "server" << answer << updateInfo("9.9.9", "/download") << 5000 << true;
        // The text begins like a version, so checking its beginning would not be enough: the whole
        // text has to be one.
        QTest::newRow("Version not a version") << "server" << answer
                                               << updateInfo("9.9.9 - click here now", "https://www.example.ch/")
                                               << 5000 << true;
        // Forty times "9." and a last "9" make 81 characters, well formed but over the permitted
        // length.
        QTest::newRow("Version too long") << "server" << answer
                                          << updateInfo(QString("9.").repeated(40) + "9", "https://www.example.ch/")
                                          << 5000 << true;
        QTest::newRow("huge body") << "server" << answer << padded << 5000 << false;
        // The short timeout of 300 ms spares the run the usual five seconds of waiting.
        QTest::newRow("never answers") << "server" << int(UpdateServer::Behaviour::Silent) << QByteArray() << 300
                                       << false;
        QTest::newRow("untrusted certificate") << "stranger" << answer << updateInfo("9.9.9") << 5000 << false;
        QTest::newRow("certificate of another host") << "otherhost" << answer << updateInfo("9.9.9") << 5000
                                                     << false;
    }

    // Nothing is shown, nothing opened, the newest version is not taken, and
    // the window goes on working.
    void answersThatAreIgnored()
    {
        QFETCH(QString, cert);
        QFETCH(int, behaviour);
        QFETCH(QByteArray, body);
        QFETCH(int, timeoutMs);
        QFETCH(bool, received);
        listsettings::setUpdateTimeoutMs(timeoutMs);
        mMessages->buttonAnswers << 0; // "Herunterladen", should anything be offered
        // The behaviour travels through the data table as an int and becomes the enum again here.
        UpdateServer server(cert, UpdateServer::Behaviour(behaviour), body);
        auto window = openWindow(server);
        QCOMPARE(mHttps->answers.first().received, received);
        // Still the marker from init: the refused version was not stored.
        QCOMPARE(app().gNewestVersionTxt, QStringLiteral("unchanged"));
        if (cert != "server")
            QVERIFY(server.requestLines.isEmpty()); // refused before anything was sent
        verifyNothingShown(*window);
        verifyStillWorking(*window);
    }

    // A window that closes before the answer is never called back.
    void windowGoneBeforeTheAnswer()
    {
        UpdateServer server("server", UpdateServer::Behaviour::Silent, QByteArray());
        // openWindow is not used here, as it would wait for an answer that must not come.
        listsettings::setUpdateServerUrl(server.url());
        {
            frmGesAuswahl window;
            // Waits until the server has read the request, so the window closes while the request
            // is really under way.
            QTRY_COMPARE(server.requestLines.size(), 1);
        }
        QTest::qWait(100);
        // An entry is made right after the window's callback, so an empty list shows that the
        // callback did not run, not even to report a broken-off request.
        QVERIFY(mHttps->answers.isEmpty());
        QVERIFY(mMessages->questions.isEmpty());
    }
};

TALVO_TEST_MAIN(TestUpdateCheck)
#include "test_update_check.moc"
