// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryPostgres.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/ExchangeServer.h"
#include "exchange-service/PostgresExchangeStore.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkFileReader.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeProtocol.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <httplib.h>

#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Bytes the exchange takes for a picture: what counts is how they begin.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1A\n") + "a glass of red";

// The server the tests run on a second time, when there is one.
TemporaryPostgres *postgres = nullptr;

std::unique_ptr<ExchangeData> newData(const QString &folder)
{
    if (!postgres)
        return std::make_unique<ExchangeData>(folder);
    return std::make_unique<ExchangeData>(std::make_unique<PostgresExchangeStore>(postgres->newDatabase()));
}

// An exchange with its own data (in a folder, or a database on the server), serving on a free local port from a
// thread of its own.
class RunningExchange
{
public:
    explicit RunningExchange(ExchangeServer::Limits limits = {})
        : store(newData(folder.path()))
        , data(*store)
        , server(data, limits)
        , port(server.bind("127.0.0.1", 0))
        , thread([this] { server.listen(); })
    { }

    ~RunningExchange()
    {
        server.stop();
        thread.join();
    }

    httplib::Result get(const std::string &target)
    {
        httplib::Client client("127.0.0.1", port);
        return client.Get(target);
    }

    // Posts a proper form: xml_doc with the document percent-encoded, blanks as '+'.
    httplib::Result submit(const QByteArray &document)
    {
        const QByteArray value = QUrl::toPercentEncoding(QString::fromUtf8(document)).replace("%20", "+");
        return submitBody("xml_doc=" + value);
    }

    httplib::Result submitBody(const QByteArray &body, const httplib::Headers &headers = {})
    {
        httplib::Client client("127.0.0.1", port);
        return client.Post(
            ExchangeProtocol::kSubmitPath, headers, body.toStdString(), "application/x-www-form-urlencoded");
    }

    // The drinks of every pending submission, as they would be published.
    QList<ExchangedDrink> pendingDrinks()
    {
        QList<qint64> ids;
        for (const ExchangeData::Submission &submission : data.pendingSubmissions())
            ids.append(submission.id);
        if (ids.isEmpty())
            return {};
        const ExchangeData::PublishedFile file = data.publish(ids, QDate(2030, 1, 1));
        return readDrinkFile(*data.fileContent(file.name), file.name);
    }

    QTemporaryDir folder;
    std::unique_ptr<ExchangeData> store;
    ExchangeData &data;
    ExchangeServer server;
    int port;

private:
    std::thread thread;
};

ExchangedDrink drink(const QString &name, const QString &directions = QStringLiteral("Shake."))
{
    return { name, directions, 3, { { QStringLiteral("2 oz"), QStringLiteral("Gin"), false, QString() } } };
}

// The desktop program's form body for a document whose text it has already escaped to ASCII: it turns every
// '&' into '*' and every blank into "%20".
QByteArray desktopBody(QByteArray document)
{
    return "xml_doc=" + document.replace('&', '*').replace(" ", "%20");
}

// Sends bytes as they are and returns the whole answer, read until the service closes the connection.
QByteArray sendRaw(int port, const QByteArray &request)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(request);
    QByteArray answer;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
        answer += socket.readAll();
    return answer + socket.readAll();
}

// Exactly what the desktop program sends: HTTP/1.0 to the absolute address, no Host, two stray line ends after the
// body. Returns the whole answer; the service closes the connection after it.
QByteArray sendAsDesktopProgram(int port, const QByteArray &body)
{
    return sendRaw(port,
        "POST http://127.0.0.1:" + QByteArray::number(port)
            + "/CP/SubmitDrink.asp? HTTP/1.0\r\n"
              "Content-Type: application/x-www-form-urlencoded\r\n"
              "Content-Length: "
            + QByteArray::number(body.size())
            + "\r\n"
              "Connection: Keep-Alive\r\n"
              "\r\n"
            + body + "\r\n\r\n");
}

// Connections that have sent nothing, left open, from the loopback address given.
std::vector<std::unique_ptr<QTcpSocket>> silentPeers(int port, int count, const QString &from = QString())
{
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int i = 0; i < count; ++i) {
        peers.push_back(std::make_unique<QTcpSocket>());
        if (!from.isEmpty())
            peers.back()->bind(QHostAddress(from));
        peers.back()->connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        peers.back()->waitForConnected(5000);
        // One at a time, so the service sees them in this order.
        QThread::msleep(20);
    }
    return peers;
}

// Whether the service has closed the connection (waiting up to the time given for it to do so).
bool closedByService(QTcpSocket &peer, int withinMs)
{
    return peer.state() == QAbstractSocket::UnconnectedState || peer.waitForDisconnected(withinMs);
}

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

class TestExchangeServer : public QObject
{
    Q_OBJECT

private slots:
    void answersTheFixedPages()
    {
        RunningExchange exchange;
        auto check = exchange.get(ExchangeProtocol::kCheckInternetPath);
        QVERIFY(check);
        QCOMPARE(check->status, 200);
        QCOMPARE(check->body, "0");

        auto version = exchange.get(ExchangeProtocol::kVersionPath);
        QCOMPARE(QString::fromStdString(version->body), u"Pourwell 8.5"_s);
        QCOMPARE(version->get_header_value("Content-Type"), "text/plain; charset=utf-8");

        auto page = exchange.get(ExchangeProtocol::kDownloadPagePath);
        QCOMPARE(page->status, 200);
        QCOMPARE(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
        QVERIFY(QString::fromStdString(page->body).contains(u"<h1>Pourwell 8.5</h1>"_s));
    }

    void refusesWhatItDoesNotServe_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("unknown page") << u"GET"_s << u"/CP/Other.asp"_s << 404;
        QTest::newRow("unknown drink file") << u"GET"_s << u"/CP/drinks-1.xml"_s << 404;
        QTest::newRow("path as a file name") << u"GET"_s << u"/CP/..%2Fexchange.db.xml"_s << 404;
        QTest::newRow("unknown picture") << u"GET"_s << u"/CP/pictures/"_s + QString(64, u'0') + u".png"_s << 404;
        QTest::newRow("path as a picture") << u"GET"_s << u"/CP/pictures/..%2F..%2Fexchange.db"_s << 404;
        QTest::newRow("submission by GET") << u"GET"_s << u"/CP/SubmitDrink.asp"_s << 404;
        QTest::newRow("other method") << u"DELETE"_s << u"/CP/PLversion.txt"_s << 405;
    }

    void refusesWhatItDoesNotServe()
    {
        QFETCH(QString, method);
        QFETCH(QString, target);
        QFETCH(int, status);
        RunningExchange exchange;
        httplib::Client client("127.0.0.1", exchange.port);
        auto answer = method == u"GET" ? client.Get(target.toStdString()) : client.Delete(target.toStdString());
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
    }

    void listsFilesReleasedAfterTheLastUpdate_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("files");
        const QStringList all { u"old"_s, u"a-summer"_s, u"b-summer"_s, u"winter"_s };
        QTest::newRow("program's first date") << u"last_update=6/30/03"_s << all.mid(1);
        QTest::newRow("US, four-digit year") << u"last_update=7/1/2003"_s << all.mid(3);
        QTest::newRow("%-escaped") << u"last_update=7%2F1%2F2003"_s << all.mid(3);
        QTest::newRow("ISO") << u"last_update=2003-06-30"_s << all.mid(1);
        QTest::newRow("day.month.year") << u"last_update=30.6.2003"_s << all.mid(1);
        QTest::newRow("newest") << u"last_update=2026-12-13"_s << QStringList();
        QTest::newRow("unparseable") << u"last_update=someday"_s << all;
        QTest::newRow("impossible date") << u"last_update=2/30/2003"_s << all;
        QTest::newRow("none") << QString() << all;
    }

    void listsFilesReleasedAfterTheLastUpdate()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, files);
        RunningExchange exchange;
        QTemporaryDir source;
        const auto publish = [&](const QString &name, QDate date) {
            QFile file(source.filePath(name + u".xml"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(drinkFileOf({ drink(name), drink(name + u" 2"_s) }));
            file.close();
            exchange.data.addFile(file.fileName(), date);
        };
        publish(u"winter"_s, QDate(2026, 12, 13));
        publish(u"b-summer"_s, QDate(2003, 7, 1));
        publish(u"a-summer"_s, QDate(2003, 7, 1));
        publish(u"old"_s, QDate(2003, 6, 30));

        auto answer = exchange.get("/CP/GetDrinkUpdates.asp?hash_code=4f2a9c&" + query.toStdString());
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);
        QCOMPARE(answer->get_header_value("Content-Type"), "application/xml; charset=utf-8");
        QByteArray expected = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
        const QMap<QString, QByteArray> dates { { u"old"_s, "2003-06-30" }, { u"a-summer"_s, "2003-07-01" },
            { u"b-summer"_s, "2003-07-01" }, { u"winter"_s, "2026-12-13" } };
        if (files.isEmpty())
            expected += "<updates/>";
        else {
            expected += "<updates>";
            for (const QString &file : files)
                expected += "<update><date>" + dates[file] + "</date><file>" + file.toUtf8()
                    + "</file><count>2</count></update>";
            expected += "</updates>";
        }
        QCOMPARE(QByteArray::fromStdString(answer->body), expected);
        if (!files.isEmpty()) {
            auto file = exchange.get("/CP/" + files.first().toStdString() + ".xml");
            QCOMPARE(file->get_header_value("Content-Type"), "application/xml; charset=utf-8");
            QCOMPARE(QByteArray::fromStdString(file->body), *exchange.data.fileContent(files.first()));
        }
    }

    // Reads carry validators: a published file is kept a year without asking again (it never changes), the list a
    // minute; a peer that holds the bytes already gets 304 without them; HEAD gives the headers alone.
    void readsAreCacheable_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("cacheControl");
        QTest::addColumn<bool>("lastModified");
        QTest::newRow("drink file") << u"/CP/autumn.xml"_s << u"public, max-age=31536000, immutable"_s << true;
        QTest::newRow("update list") << u"/CP/GetDrinkUpdates.asp?hash_code=1&last_update=2026-01-01"_s
                                     << u"public, max-age=60, must-revalidate"_s << false;
        QTest::newRow("picture") << u"/CP/pictures/"_s + DrinkPicture::nameOf(kPng)
                                 << u"public, max-age=31536000, immutable"_s << false;
    }

    void readsAreCacheable()
    {
        QFETCH(QString, target);
        QFETCH(QString, cacheControl);
        QFETCH(bool, lastModified);
        RunningExchange exchange;
        QTemporaryDir source;
        QFile file(source.filePath(u"autumn.xml"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        ExchangedDrink toddy = drink(u"HOT TODDY"_s);
        toddy.picture = kPng;
        file.write(drinkFileOf({ toddy }));
        file.close();
        exchange.data.addFile(file.fileName(), QDate(2026, 10, 1));

        httplib::Client client("127.0.0.1", exchange.port);
        const std::string path = target.toStdString();
        auto first = client.Get(path);
        QVERIFY(first);
        QCOMPARE(first->status, 200);
        const std::string etag = first->get_header_value("ETag");
        QVERIFY(etag.size() > 2 && etag.front() == '"');
        QCOMPARE(QString::fromStdString(first->get_header_value("Cache-Control")), cacheControl);
        QCOMPARE(
            first->get_header_value("Last-Modified"), std::string(lastModified ? "Thu, 01 Oct 2026 00:00:00 GMT" : ""));
        if (target.contains(u"/pictures/"_s)) {
            QCOMPARE(first->get_header_value("Content-Type"), "image/png");
            QCOMPARE(QByteArray::fromStdString(first->body), kPng);
        }

        auto again = client.Get(path, { { "If-None-Match", "\"other\", " + etag } });
        QCOMPARE(again->status, 304);
        QVERIFY(again->body.empty());
        QCOMPARE(client.Get(path, { { "If-None-Match", "\"other\"" } })->status, 200);
        if (lastModified) {
            QCOMPARE(client.Get(path, { { "If-Modified-Since", "Fri, 02 Oct 2026 00:00:00 GMT" } })->status, 304);
            QCOMPARE(client.Get(path, { { "If-Modified-Since", "Wed, 30 Sep 2026 00:00:00 GMT" } })->status, 200);
        }

        auto head = client.Head(path);
        QCOMPARE(head->status, 200);
        QVERIFY(head->body.empty());
        QCOMPARE(head->get_header_value("ETag"), etag);
        QCOMPARE(head->get_header_value("Content-Length"), std::to_string(first->body.size()));
    }

    void refusesAnOverlongToken()
    {
        RunningExchange exchange;
        QCOMPARE(exchange.get("/CP/GetDrinkUpdates.asp?hash_code=" + std::string(128, 'a'))->status, 200);
        QCOMPARE(exchange.get("/CP/GetDrinkUpdates.asp?hash_code=" + std::string(129, 'a'))->status, 400);
    }

    // The desktop program's request, byte for byte: its text escaped to ASCII with '*' for '&', character
    // references counting windows-1252 bytes (146 is ’, 233 is é), and a line break in the directions.
    void storesTheDesktopProgramsSubmission()
    {
        RunningExchange exchange;
        const QByteArray body = desktopBody(
            "<?xml version=\"1.0\" encoding=\"utf-8\" ?><drinks><drink><name>GIN &amp; TONIC</name>"
            "<directions>Build over ice.&#13;&#10;Garnish with a lime&#146;s wedge, caf&#233; style; 2 * 3 "
            "&lt;cubes&gt;.</directions><glassType>3</glassType><ingredients><ingredient><amount>2 oz</amount>"
            "<type>Gin</type><noAlcohol>N</noAlcohol><substitute></substitute></ingredient><ingredient>"
            "<amount>4 oz</amount><type>Tonic Water</type><noAlcohol>Y</noAlcohol><substitute>7</substitute>"
            "</ingredient></ingredients></drink></drinks>");
        QVERIFY(body.contains("<name>GIN%20*amp;%20TONIC</name>"));
        QVERIFY(body.contains("*#13;*#10;"));

        const QByteArray answer = sendAsDesktopProgram(exchange.port, body);
        QVERIFY2(answer.startsWith("HTTP/1.1 200 "), answer.constData());

        const QList<ExchangeData::Submission> pending = exchange.data.pendingSubmissions();
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending[0].address, u"127.0.0.1"_s);
        const QList<ExchangedDrink> drinks = exchange.pendingDrinks();
        QCOMPARE(drinks.size(), 1);
        QCOMPARE(drinks[0].name, u"GIN & TONIC"_s);
        // A line break survives; whether its CR does is up to the drink file's XML.
        QCOMPARE(QString(drinks[0].directions).replace(u"\r\n"_s, u"\n"_s),
            u"Build over ice.\nGarnish with a lime’s wedge, café style; 2 * 3 <cubes>."_s);
        QCOMPARE(drinks[0].glassType, 3);
        QCOMPARE(drinks[0].lines.size(), 2);
        QCOMPARE(drinks[0].lines[1].type, u"Tonic Water"_s);
        QVERIFY(drinks[0].lines[1].noAlcohol);
        QCOMPARE(drinks[0].lines[1].substitute, u"7"_s);
    }

    void storesAFormEncodedSubmissionUnchanged()
    {
        RunningExchange exchange;
        const ExchangedDrink sent { u"Señor’s Sour & <Smash>"_s, u"Shake hard & strain; \"serve\" < 5 °C.\nEnjoy"_s, 12,
            { { u"1 ½ oz"_s, u"Añejo Rum"_s, false, u"4"_s }, { u"dash"_s, u"Lime & Soda"_s, true, {} } } };
        auto answer = exchange.submit(drinkFileOf({ sent, drink(u"Second"_s) }));
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);
        QCOMPARE(exchange.data.pendingSubmissions().value(0).drinkNames, QStringList({ sent.name, u"Second"_s }));

        const QList<ExchangedDrink> stored = exchange.pendingDrinks();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[0].name, sent.name);
        QCOMPARE(stored[0].directions, sent.directions);
        QCOMPARE(stored[0].glassType, sent.glassType);
        QCOMPARE(stored[0].lines.size(), 2);
        QCOMPARE(stored[0].lines[0].amount, sent.lines[0].amount);
        QCOMPARE(stored[0].lines[0].type, sent.lines[0].type);
        QCOMPARE(stored[0].lines[0].substitute, sent.lines[0].substitute);
        QCOMPARE(stored[0].lines[1].type, sent.lines[1].type);
        QVERIFY(stored[0].lines[1].noAlcohol);
    }

    void refusesBadSubmissionsAndStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        const QByteArray drinkStart = "<drinks><drink><name>";
        const QByteArray drinkRest = "<glassType>1</glassType><ingredients><ingredient><amount>1</amount>"
                                     "<type>Gin</type></ingredient></ingredients></drink></drinks>";
        const QByteArray drinkEnd = "</name><directions>d</directions>" + drinkRest;
        QTest::newRow("not XML") << desktopBody("<drinks><drink>") << 400 << u"not a readable drink file"_s;
        QTest::newRow("not XML, form-encoded")
            << QByteArray("xml_doc=just+words") << 400 << u"not a readable drink file"_s;
        QTest::newRow("no xml_doc field") << QByteArray("other=%3Cdrinks%2F%3E") << 400 << u"no field xml_doc"_s;
        QTest::newRow("not a drink document")
            << desktopBody("<drinks><drink><name>X</name><directions>d</directions></drink></drinks>") << 400
            << u"has no <glassType>"_s;
        QTest::newRow("no drink") << desktopBody("<drinks></drinks>") << 400 << u"holds no drink"_s;
        QTest::newRow("picture of other bytes") << desktopBody(drinkStart + "X" + drinkEnd.chopped(17)
            + "<picture encoding=\"base64\">TVqQAAMA</picture>" + "</drink></drinks>")
                                                << 400 << u"its picture is not a JPEG, PNG, GIF or WebP"_s;
        QTest::newRow("blank name") << desktopBody(drinkStart + "   " + drinkEnd) << 400 << u"has no name"_s;
        QTest::newRow("undefined windows-1252 byte")
            << desktopBody(drinkStart + "A&#129;B" + drinkEnd) << 400 << u"windows-1252 does not have"_s;
        QTest::newRow("nested too deep") << desktopBody(
            drinkStart + "x</name><directions>" + nested(40) + "</directions>" + drinkRest)
                                         << 400 << u"nests its elements deeper"_s;
        QTest::newRow("over 1 MiB") << desktopBody(drinkStart + QByteArray(1 << 20, 'x') + drinkEnd) << 413
                                    << u"larger than"_s;
    }

    void refusesBadSubmissionsAndStoresNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, reason);
        RunningExchange exchange;
        auto answer = exchange.submitBody(body);
        QVERIFY(answer);
        QCOMPARE(answer->status, status);
        const QString text = QString::fromStdString(answer->body);
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(text.count(u'\n'), 1);
        QVERIFY(exchange.data.pendingSubmissions().isEmpty());
    }

    // The service kept a submission but died before its answer went out: the sender's retry, with the same id, is
    // answered as the first would have been and kept once. The same id with other drinks, or an id that is not one,
    // is refused and keeps nothing.
    void keepsARetriedSubmissionOnce()
    {
        RunningExchange exchange;
        const QString id = u"0b6f4d1c-8a7e-4c52-9d0e-5f3a2b1c7e90"_s;
        const QList<ExchangedDrink> drinks { drink(u"Paloma"_s) };
        QCOMPARE(exchange.data.addSubmission(drinks, u"127.0.0.1"_s, id).outcome, ExchangeData::KeptSubmission::Kept);

        const QByteArray body = "xml_doc=" + QUrl::toPercentEncoding(QString::fromUtf8(drinkFileOf(drinks)));
        const auto retry = exchange.submitBody(body, { { ExchangeProtocol::kSubmissionIdHeader, id.toStdString() } });
        QVERIFY(retry);
        QCOMPARE(retry->status, 200);
        QVERIFY(retry->body.starts_with("Thank you"));
        QCOMPARE(exchange.data.pendingSubmissions().size(), 1);

        const QByteArray other
            = "xml_doc=" + QUrl::toPercentEncoding(QString::fromUtf8(drinkFileOf({ drink(u"X"_s) })));
        QCOMPARE(
            exchange.submitBody(other, { { ExchangeProtocol::kSubmissionIdHeader, id.toStdString() } })->status, 409);
        QCOMPARE(
            exchange.submitBody(other, { { ExchangeProtocol::kSubmissionIdHeader, "1; DROP TABLE" } })->status, 400);
        QCOMPARE(exchange.data.pendingSubmissions().size(), 1);
        // Without an id, every submission is kept, as before.
        QCOMPARE(exchange.submitBody(other)->status, 200);
        QCOMPARE(exchange.data.pendingSubmissions().size(), 2);
    }

    // The library's own form parsing would refuse bodies over 8 KiB.
    void takesALongSubmission()
    {
        RunningExchange exchange;
        auto answer = exchange.submit(drinkFileOf({ drink(u"Long"_s, QString(100000, u'é')) }));
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);
        QCOMPARE(exchange.pendingDrinks().value(0).directions.size(), 100000);
    }

    // Behind a trusted proxy the client named by X-Forwarded-For or Forwarded is limited and stored; from any other
    // peer those headers are ignored.
    void trustsForwardingOnlyFromItsProxies_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("client");
        QTest::newRow("trusted, X-Forwarded-For")
            << true << u"X-Forwarded-For"_s << u"198.51.100.7, 203.0.113.9"_s << u"203.0.113.9"_s;
        QTest::newRow("trusted, chain of trusted proxies")
            << true << u"X-Forwarded-For"_s << u"203.0.113.9, 127.0.0.1"_s << u"203.0.113.9"_s;
        QTest::newRow("trusted, Forwarded")
            << true << u"Forwarded"_s << u"for=\"[2001:db8::7]:4711\";proto=https"_s << u"2001:db8::7"_s;
        QTest::newRow("trusted, not an address") << true << u"X-Forwarded-For"_s << u"evil.example"_s << u"127.0.0.1"_s;
        QTest::newRow("untrusted peer") << false << u"X-Forwarded-For"_s << u"203.0.113.9"_s << u"127.0.0.1"_s;
    }

    void trustsForwardingOnlyFromItsProxies()
    {
        QFETCH(bool, trusted);
        QFETCH(QString, header);
        QFETCH(QString, value);
        QFETCH(QString, client);
        ExchangeServer::Limits limits;
        limits.submissionsPerMinute = 1;
        if (trusted)
            limits.trustedProxies = { "127.0.0.1" };
        RunningExchange exchange(limits);
        const std::string body = "xml_doc="
            + QUrl::toPercentEncoding(QString::fromUtf8(drinkFileOf({ drink(u"Negroni"_s) }))).toStdString();
        const auto submitAs = [&](const std::string &forwarded) {
            httplib::Client peer("127.0.0.1", exchange.port);
            return peer.Post(ExchangeProtocol::kSubmitPath, { { header.toStdString(), forwarded } }, body,
                "application/x-www-form-urlencoded");
        };
        QCOMPARE(submitAs(value.toStdString())->status, 200);
        QCOMPARE(exchange.data.pendingSubmissions().value(0).address, client);
        // The limit is the client's own: through a trusted proxy another client still may, the same one may not.
        QCOMPARE(submitAs("192.0.2.55")->status, trusted ? 200 : 429);
        QCOMPARE(submitAs(value.toStdString())->status, 429);
    }

    // A request's head is capped by lines and by bytes (a 1 MiB header is refused after 16 KiB), so one request
    // cannot make the service hold more than the cap.
    void refusesOversizedHeads_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<int>("status");
        // Fillers besides Host and Connection: the request line and 99 headers are 100 lines, one more is refused.
        QTest::newRow("100 lines") << 97 << 20 << 200;
        QTest::newRow("101 lines") << 98 << 20 << 431;
        QTest::newRow("15 KiB in all") << 1 << 15 * 1024 << 200;
        QTest::newRow("17 KiB in one line") << 1 << 17 * 1024 << 431;
        QTest::newRow("1 MiB in one line") << 1 << 1024 * 1024 << 431;
        QTest::newRow("1 MiB in many lines") << 10000 << 100 << 431;
    }

    void refusesOversizedHeads()
    {
        QFETCH(int, lines);
        QFETCH(int, lineBytes);
        QFETCH(int, status);
        RunningExchange exchange;
        QByteArray request = "GET /CP/PLversion.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
        for (int i = 0; i < lines; ++i)
            request += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(lineBytes, 'a') + "\r\n";
        const QByteArray answer = sendRaw(exchange.port, request + "\r\n");
        QVERIFY2(answer.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status) + ' ')),
            answer.left(200).constData());
    }

    // A body labelled compressed is refused, not stored as if it were what it says.
    void refusesEncodedBodies_data()
    {
        QTest::addColumn<QByteArray>("coding");
        QTest::addColumn<int>("status");
        QTest::newRow("gzip") << QByteArray("gzip") << 415;
        QTest::newRow("deflate, in capitals") << QByteArray("DEFLATE") << 415;
        QTest::newRow("identity") << QByteArray("identity") << 200;
    }

    void refusesEncodedBodies()
    {
        QFETCH(QByteArray, coding);
        QFETCH(int, status);
        RunningExchange exchange;
        const QByteArray body
            = "xml_doc=" + QUrl::toPercentEncoding(QString::fromUtf8(drinkFileOf({ drink(u"Encoded"_s) })));
        const QByteArray answer = sendRaw(exchange.port,
            "POST /CP/SubmitDrink.asp HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: "
            "application/x-www-form-urlencoded\r\nContent-Encoding: "
                + coding + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QVERIFY2(answer.startsWith(QByteArray("HTTP/1.1 " + QByteArray::number(status) + ' ')),
            answer.left(200).constData());
    }

    // Requests sent at once on one connection are answered in order on it, up to the cap a connection may serve;
    // HTTP/1.0 peers get one answer and a close.
    void keepsConnectionsAliveWithinBounds()
    {
        ExchangeServer::Limits limits;
        limits.connections.requestsPerConnection = 3;
        RunningExchange exchange(limits);
        const QByteArray request = "GET /CP/CheckInternet.asp HTTP/1.1\r\nHost: x\r\n\r\n";
        const QByteArray answers = sendRaw(exchange.port, request.repeated(5));
        QCOMPARE(answers.count("HTTP/1.1 200 OK\r\n"), 3);
        QCOMPARE(answers.count("Connection: close\r\n"), 1);
        QVERIFY(answers.endsWith("Connection: close\r\n\r\n0"));

        const QByteArray old = "GET /CP/CheckInternet.asp HTTP/1.0\r\nConnection: keep-alive\r\n\r\n";
        QCOMPARE(sendRaw(exchange.port, old.repeated(2)).count("HTTP/1.1 200 OK\r\n"), 1);
    }

    // Silent and dribbling peers hold a socket each, not a worker: the next request is answered while a hundred
    // of them are connected, and a peer still sending its head when the request deadline passes is dropped, however
    // steadily it sends.
    void slowPeersHoldNoWorker()
    {
        ExchangeServer::Limits limits;
        limits.connections.threads = 2;
        limits.connections.requestRead = 3s;
        RunningExchange exchange(limits);
        const auto silent = silentPeers(exchange.port, 100);
        QTcpSocket dribbler;
        dribbler.connectToHost(u"127.0.0.1"_s, quint16(exchange.port));
        QVERIFY(dribbler.waitForConnected(5000));
        dribbler.write("GET /CP/PLversion.txt HTTP/1.1\r\n");

        httplib::Client client("127.0.0.1", exchange.port);
        client.set_read_timeout(2);
        auto answer = client.Get(ExchangeProtocol::kVersionPath);
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);

        QElapsedTimer sending;
        sending.start();
        while (dribbler.state() == QAbstractSocket::ConnectedState && sending.elapsed() < 20000) {
            dribbler.write("X-Slow: 1\r\n");
            dribbler.waitForDisconnected(200);
        }
        QCOMPARE(dribbler.state(), QAbstractSocket::UnconnectedState);
        QVERIFY(dribbler.readAll().isEmpty());
    }

    // One address cannot lock the others out: beyond its share its own connection waiting longest makes room for
    // its next, and a full service closes the connection waiting longest of all instead of turning a newcomer
    // away, so another address is served at once.
    void oneAddressCannotFillTheService()
    {
        ExchangeServer::Limits limits;
        limits.connections.maxConnections = 8;
        limits.connections.maxConnectionsPerAddress = 4;
        limits.connections.requestRead = 30s;
        RunningExchange exchange(limits);
        const auto first = silentPeers(exchange.port, 4, u"127.0.0.1"_s);
        const auto second = silentPeers(exchange.port, 4, u"127.0.0.3"_s);

        // The service is full: a third address is served within well under a second.
        QTcpSocket third;
        third.bind(QHostAddress(u"127.0.0.2"_s));
        QElapsedTimer served;
        served.start();
        third.connectToHost(u"127.0.0.1"_s, quint16(exchange.port));
        QVERIFY(third.waitForConnected(5000));
        third.write("GET /CP/PLversion.txt HTTP/1.0\r\n\r\n");
        QByteArray answer;
        while (!answer.contains("\r\n\r\n") && third.waitForReadyRead(2000))
            answer += third.readAll();
        QVERIFY2(answer.startsWith("HTTP/1.1 200"), answer.constData());
        QVERIFY2(served.elapsed() < 1000, qPrintable(QString::number(served.elapsed())));
        // Room was made by the connection waiting longest: the first address's first. (The waits are long only for
        // a busy machine under the sanitizers: a close that comes returns at once.)
        QVERIFY(closedByService(*first.front(), 10000));

        // The first address, over its share again, closes its own, never the second address's.
        const auto more = silentPeers(exchange.port, 3, u"127.0.0.1"_s);
        for (std::size_t i = 1; i < first.size(); ++i)
            QVERIFY2(closedByService(*first[i], 10000), qPrintable(QString::number(i)));
        for (const auto &peer : second)
            QVERIFY(!closedByService(*peer, 100));
        for (const auto &peer : more)
            QVERIFY(!closedByService(*peer, 100));
    }

    // Stopping drops peers that are still sending (or silent) at once instead of waiting out their deadline.
    void stopsWithoutWaitingForSlowPeers()
    {
        ExchangeServer::Limits limits;
        limits.connections.requestRead = 120s;
        auto exchange = std::make_unique<RunningExchange>(limits);
        const auto silent = silentPeers(exchange->port, 20);
        silent.front()->write("POST /CP/SubmitDrink.asp HTTP/1.1\r\nContent-Length: 100\r\n\r\nxml_doc=");
        QVERIFY(silent.front()->waitForBytesWritten(5000));

        QElapsedTimer stopping;
        stopping.start();
        exchange.reset();
        QVERIFY2(stopping.elapsed() < 60000, "stop waited for the peers' deadline");
        for (const auto &peer : silent)
            QVERIFY(peer->state() == QAbstractSocket::UnconnectedState || peer->waitForDisconnected(5000));
    }

    void limitsEachAddress()
    {
        RunningExchange exchange(
            { .maxBody = 1 << 20, .submissionsPerMinute = 2, .requestsPerMinute = 4, .trustedProxies = {} });
        const QByteArray document = drinkFileOf({ drink(u"Negroni"_s) });
        QCOMPARE(exchange.submit(document)->status, 200);
        QCOMPARE(exchange.submit(document)->status, 200);
        QCOMPARE(exchange.submit(document)->status, 429);
        QCOMPARE(exchange.data.pendingSubmissions().size(), 2);
        QCOMPARE(exchange.get(ExchangeProtocol::kCheckInternetPath)->status, 200);
        QCOMPARE(exchange.get(ExchangeProtocol::kCheckInternetPath)->status, 429);
    }
};

// Once on the embedded store and once on a PostgreSQL server.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestExchangeServer onFile;
    int failures = QTest::qExec(&onFile, argc, argv);
    TemporaryPostgres server;
    if (!server.isRunning()) {
        qWarning("Not run on PostgreSQL: %s", qPrintable(server.problem()));
        return failures;
    }
    postgres = &server;
    TestExchangeServer onServer;
    failures += QTest::qExec(&onServer, argc, argv);
    return failures;
}
#include "tst_exchangeserver.moc"
