// SPDX-License-Identifier: GPL-3.0-or-later
#include "TemporaryPostgres.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/PostgresExchangeStore.h"
#include "exchange/DrinkFileExport.h"
#include "exchange/DrinkPicture.h"
#include "exchange/ExchangeProtocol.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

QString executable()
{
    return qEnvironmentVariable("POURWELL_BINARY_DIR") + u"/pourwell-exchange"_s;
}

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the service's command with the environment changed as given (an empty value removes the variable).
Finished run(const QStringList &arguments, const QList<std::pair<QString, QString>> &environment = {})
{
    QProcess process;
    QProcessEnvironment changed = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : environment) {
        if (value.isEmpty())
            changed.remove(name);
        else
            changed.insert(name, value);
    }
    process.setProcessEnvironment(changed);
    process.start(executable(), arguments);
    Finished finished;
    if (!process.waitForFinished(20000))
        return finished;
    finished.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Starts `serve` with the arguments and the port it takes; port is 0 when it did not start serving. With a log
// file its log goes there, so a busy service never waits for the test to read it.
struct StartedService {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    int port = 0;
    QString log;
};

StartedService startService(const QStringList &arguments, const QString &logFile = {})
{
    StartedService service;
    service.process->setReadChannel(QProcess::StandardError);
    if (!logFile.isEmpty())
        service.process->setStandardErrorFile(logFile);
    service.process->start(executable(), QStringList { u"serve"_s, u"--port"_s, u"0"_s } + arguments);
    if (!service.process->waitForStarted())
        return service;
    static const QRegularExpression serving(u"port (\\d+)\n"_s);
    QRegularExpressionMatch announced;
    QFile log(logFile);
    for (int wait = 0; wait < 200 && !(announced = serving.match(service.log)).hasMatch(); ++wait) {
        if (logFile.isEmpty()) {
            if (!service.process->waitForReadyRead(10000))
                break;
            service.log += QString::fromUtf8(service.process->readAllStandardError());
        } else {
            if (service.process->waitForFinished(50))
                break; // it ended without serving
            if (log.isOpen() || log.open(QIODevice::ReadOnly))
                service.log += QString::fromUtf8(log.readAll());
        }
    }
    service.port = announced.hasMatch() ? announced.captured(1).toInt() : 0;
    return service;
}

// Writes a drink file of these drinks into the folder; gives its path.
QString writeDrinkFile(const QTemporaryDir &folder, const QString &name, const QList<ExchangedDrink> &drinks)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(drinkFileOf(drinks)) < 0)
        return {};
    return file.fileName();
}

QByteArray submissionOf(const ExchangedDrink &drink)
{
    return "xml_doc=" + QUrl::toPercentEncoding(QString::fromUtf8(drinkFileOf({ drink })));
}

} // namespace

class TestExchangeExecutable : public QObject
{
    Q_OBJECT

private slots:
    // A submission answered before SIGTERM is still there after the service has stopped.
    void servesUntilTerminatedAndKeepsTheSubmission()
    {
        // The subfolder is only a path inside the temporary directory; it is not created here, and
        // the whole directory is removed when the test ends.
        QTemporaryDir folder;
        const QString data = folder.filePath(u"exchange"_s);
        StartedService started = startService({ u"--data"_s, data });
        // On failure the message shows what the service printed to standard error before giving
        // up.
        QVERIFY2(started.port > 0, qPrintable(started.log));
        QProcess &service = *started.process;
        // A copy of what was read so far; the rest of standard error stays in the pipe and is
        // appended after the service has stopped.
        QString log = started.log;
        const int port = started.port;

        httplib::Client client("127.0.0.1", port);
        const ExchangedDrink drink { u"PALOMA"_s, u"Build."_s, 5,
            { { u"2 oz"_s, u"Tequila"_s, false, {} }, { u"top"_s, u"Grapefruit Soda"_s, true, {} } } };
        auto answer = client.Post(
            ExchangeProtocol::kSubmitPath, submissionOf(drink).toStdString(), "application/x-www-form-urlencoded");
        QVERIFY(answer);
        QCOMPARE(answer->status, 200);
        // The hash_code value must not reach the log: the check after termination looks for the
        // absence of SECRET-TOKEN.
        QVERIFY(client.Get("/CP/GetDrinkUpdates.asp?hash_code=SECRET-TOKEN-41&last_update=6/30/03"));
        // %0A is an encoded line feed and %20 a space; the log is expected to show both as '?',
        // giving "/CP/?2026-01-01T00:00:00Z?forged", so a request cannot start a line of its own
        // in the log.
        QVERIFY(client.Get("/CP/%0A2026-01-01T00:00:00Z%20forged"));

        // Peers that are silent or still sending hold no stop back: they are dropped, not waited for.
        std::vector<int> slowPeers;
        // Ten raw sockets connect and stay silent; the first later gets an incomplete head, so
        // stopping is tested against both kinds of slow peer.
        for (int i = 0; i < 10; ++i) {
            const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(quint16(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QCOMPARE(::connect(peer, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
            slowPeers.push_back(peer);
        }
        // Closes the peers on every way out of the test, including an early return from a failed
        // QCOMPARE.
        const auto closePeers = qScopeGuard([&] {
            for (const int peer : slowPeers)
                ::close(peer);
        });
        // A request line and one header with no blank line after them, so the request never
        // completes.
        const char partial[] = "GET /CP/PLversion.txt HTTP/1.1\r\nX-Slow: 1\r\n";
        // sizeof counts the terminating NUL, which is not sent.
        QCOMPARE(::write(slowPeers.front(), partial, sizeof partial - 1), qsizetype(sizeof partial - 1));

        // On Unix terminate() sends SIGTERM; the service must end within the 5 s below with a
        // normal exit and code 0.
        service.terminate();
        QVERIFY(service.waitForFinished(5000));
        QCOMPARE(service.exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.exitCode(), 0);
        log += QString::fromUtf8(service.readAllStandardError());
        // Each log line carries the peer address, method, path without the query, and status,
        // surrounded by blanks.
        QVERIFY2(log.contains(u" 127.0.0.1 POST /CP/SubmitDrink.asp 200 "_s), qPrintable(log));
        QVERIFY2(log.contains(u" 127.0.0.1 GET /CP/GetDrinkUpdates.asp 200 "_s), qPrintable(log));
        QVERIFY(log.contains(u" GET /CP/?2026-01-01T00:00:00Z?forged 404 "_s));
        QVERIFY(!log.contains(u"SECRET-TOKEN"_s));
        // The drink's ingredients must not be logged either.
        QVERIFY(!log.contains(u"Tequila"_s));

        // A separate run of the submissions command on the same data folder reads back what the
        // stopped service kept.
        const Finished listed = run({ u"submissions"_s, u"--data"_s, data });
        QCOMPARE(listed.exitCode, 0);
        // \A and \z anchor the whole output: exactly one line of id 1, a UTC timestamp, the
        // address and the drink name, separated by tabs.
        QVERIFY2(QRegularExpression(u"\\A1\t\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ\t127\\.0\\.0\\.1\tPALOMA\n\\z"_s)
                     .match(listed.out)
                     .hasMatch(),
            qPrintable(listed.out));
    }

    void publishesFromTheCommandLine()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath(u"exchange"_s);
        const QString file = writeDrinkFile(folder, u"autumn.xml"_s, { { u"HOT TODDY"_s, u"Stir."_s, 1, {} } });
        QVERIFY(!file.isEmpty());

        // The published file takes its name from the input file's base name, "autumn" from
        // autumn.xml, as the expected output shows.
        const Finished added = run({ u"add-file"_s, u"--data"_s, data, u"--date"_s, u"2026-10-01"_s, file });
        QCOMPARE(added.exitCode, 0);
        QCOMPARE(added.out, u"Published autumn, released 2026-10-01, with 1 drink.\n"_s);

        // No submission 7 exists; errors go to standard error prefixed with the program name, with
        // exit code 1.
        const Finished unknown = run({ u"publish"_s, u"--data"_s, data, u"7"_s });
        QCOMPARE(unknown.exitCode, 1);
        QCOMPARE(unknown.err, u"pourwell-exchange: There is no submission 7.\n"_s);

        // A US-style date is refused, and the message names the format that is expected.
        const Finished badDate = run({ u"add-file"_s, u"--data"_s, data, u"--date"_s, u"10/1/2026"_s, file });
        QCOMPARE(badDate.exitCode, 1);
        QVERIFY(badDate.err.contains(u"yyyy-MM-dd"_s));
    }

    // The system service refuses the well-known key and says how to set one; change-key moves a database to a key
    // of the operator's own, after which only that key opens it.
    void refusesTheDefaultKeyAndMovesToOne()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath(u"exchange"_s);
        const QString key = u"POURWELL_EXCHANGE_KEY"_s;
        // The empty value makes run() remove the variable, so the loop tries both an unset key and
        // the literal well-known one.
        for (const QString &weak : { QString(), u"pourwell-exchange"_s }) {
            const Finished refused
                = run({ u"serve"_s, u"--require-key"_s, u"--data"_s, data, u"--port"_s, u"0"_s }, { { key, weak } });
            QCOMPARE(refused.exitCode, 1);
            QVERIFY2(refused.err.contains(u"Set a key of your own"_s), qPrintable(refused.err));
        }
        // Without --require-key an unset key is accepted; this run opens the store that change-key
        // then moves.
        QCOMPARE(run({ u"submissions"_s, u"--data"_s, data }, { { key, {} } }).exitCode, 0);
        const QString newKey = u"0f3c9a7d2e"_s;
        // change-key with no new key set fails and names the variable it reads the new key from.
        const Finished noNewKey = run({ u"change-key"_s, u"--data"_s, data }, { { key, {} } });
        QCOMPARE(noNewKey.exitCode, 1);
        QVERIFY(noNewKey.err.contains(u"POURWELL_EXCHANGE_NEW_KEY"_s));
        QCOMPARE(
            run({ u"change-key"_s, u"--data"_s, data }, { { key, {} }, { u"POURWELL_EXCHANGE_NEW_KEY"_s, newKey } })
                .exitCode,
            0);
        // After the change only the new key opens the database; the unset key, tried next, gets
        // exit code 1.
        QCOMPARE(run({ u"submissions"_s, u"--data"_s, data }, { { key, newKey } }).exitCode, 0);
        QCOMPARE(run({ u"submissions"_s, u"--data"_s, data }, { { key, {} } }).exitCode, 1);
    }

    // Which store a command uses is plain from its command line, or it says why not.
    void refusesAnUnclearStore_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << QStringList { u"submissions"_s } << u"needs --data DIR or --database"_s;
        QTest::newRow("both") << QStringList { u"submissions"_s, u"--data"_s, u"x"_s, u"--database"_s,
            u"postgresql:///x"_s }
                              << u"not both"_s;
        QTest::newRow("not PostgreSQL") << QStringList { u"submissions"_s, u"--database"_s, u"mysql://x"_s }
                                        << u"must begin with postgresql://"_s;
        // The socket folder does not exist, so the connection fails instead of finding a server.
        QTest::newRow("no server") << QStringList { u"submissions"_s, u"--database"_s,
            u"postgresql://nobody@/x?host=/nonexistent"_s }
                                   << u"Cannot connect to the database server"_s;
    }

    void refusesAnUnclearStore()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Removing POURWELL_EXCHANGE_DATABASE keeps a value inherited from the test's environment
        // from supplying a store.
        const Finished refused = run(arguments, { { u"POURWELL_EXCHANGE_DATABASE"_s, {} } });
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(message), qPrintable(refused.err));
    }

    // A port another program holds is named as taken.
    void saysWhyItCannotListen()
    {
        // A plain listening socket, as another program holds a port (no address or port sharing asked for).
        const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Port 0 in the bind below lets the kernel choose a free port, which getsockname then
        // reads back.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(::bind(holder, reinterpret_cast<sockaddr *>(&address), length) == 0);
        QVERIFY(::listen(holder, 1) == 0);
        QVERIFY(::getsockname(holder, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        const int port = ntohs(address.sin_port);
        const auto closeHolder = qScopeGuard([holder] { ::close(holder); });
        QTemporaryDir folder;
        const Finished taken
            = run({ u"serve"_s, u"--data"_s, folder.filePath(u"exchange"_s), u"--port"_s, QString::number(port) });
        QCOMPARE(taken.exitCode, 1);
        QVERIFY2(taken.err.contains(u"the port is taken"_s), qPrintable(taken.err));
    }

    // export-static writes every read the program makes as a plain file at the path it asks for.
    void exportsTheReadsAsPlainFiles()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath(u"exchange"_s);
        // The GIF signature starts the bytes; the rest is arbitrary text.
        const QByteArray picture = QByteArray("GIF89a") + "a steaming mug";
        const QString file
            = writeDrinkFile(folder, u"autumn.xml"_s, { { u"HOT TODDY"_s, u"Stir."_s, 1, {}, picture } });
        QVERIFY(!file.isEmpty());
        QCOMPARE(run({ u"add-file"_s, u"--data"_s, data, u"--date"_s, u"2026-10-01"_s, file }).exitCode, 0);

        // The export target does not exist yet.
        const QString tree = folder.filePath(u"www"_s);
        const Finished exported = run({ u"export-static"_s, u"--data"_s, data, tree });
        QCOMPARE(exported.exitCode, 0);
        QVERIFY2(exported.out.startsWith(u"Wrote 1 drink file"_s), qPrintable(exported.out));
        // A file that cannot be opened reads as "(missing)", so a failed comparison shows that
        // instead of an empty value.
        const auto read = [&tree](const QString &path) {
            QFile exportedFile(tree + u'/' + path);
            return exportedFile.open(QIODevice::ReadOnly) ? exportedFile.readAll() : QByteArray("(missing)");
        };
        QVERIFY(read(u"CP/autumn.xml"_s).contains("<name>HOT TODDY</name>"));
        QVERIFY(read(u"CP/GetDrinkUpdates.xml"_s)
                    .contains("<update><date>2026-10-01</date><file>autumn</file><count>1</count></update>"));
        // Pictures are written under the name DrinkPicture::nameOf gives, and the exported drink
        // file refers to them by that name.
        QCOMPARE(read(u"CP/pictures/"_s + DrinkPicture::nameOf(picture)), picture);
        QVERIFY(read(u"CP/autumn.xml"_s).contains(DrinkPicture::nameOf(picture).toUtf8()));
        QCOMPARE(read(u"CP/CheckInternet.asp"_s), QByteArray("0"));
        QCOMPARE(read(u"CP/PLversion.txt"_s), ExchangeProtocol::currentVersionText().toUtf8());
        QVERIFY(read(u"download.asp"_s).contains("<html"));
        // Without a target folder export-static fails with code 1.
        QCOMPARE(run({ u"export-static"_s, u"--data"_s, data }).exitCode, 1);
    }

    // Three services share one PostgreSQL server and take 3,000 submissions at once, every one of them; then,
    // while more arrive, one service is killed (-9). Every acknowledged submission is kept, and none twice.
    void servicesShareOnePostgresServer()
    {
        TemporaryPostgres server;
        // Without a PostgreSQL server to start, the test is skipped with the reason.
        if (!server.isRunning())
            QSKIP(qPrintable(server.problem()));
        const QByteArray database = server.newDatabase();
        QTemporaryDir logs;
        std::vector<StartedService> services;
        for (int i = 0; i < 3; ++i) {
            // --no-rate-limits keeps thousands of submissions from one loopback address from being
            // answered 429; each service logs to its own file so none blocks on a full pipe.
            services.push_back(startService({ u"--database"_s, QString::fromUtf8(database), u"--no-rate-limits"_s },
                logs.filePath(QString::number(i))));
            QVERIFY2(services.back().port > 0, qPrintable(services.back().log));
        }
        // The first service is the one killed; it receives every submission whose number is
        // divisible by 3.
        const qint64 victim = services.front().process->processId();

        // Twelve peers send the submissions from..to (exclusive) to the three services in turn; the one that sends
        // killAt first kills a service. What each answered is kept, and why one was not.
        std::mutex mutex;
        QSet<int> acknowledged;
        QStringList refused;
        const auto submitAll = [&](int from, int to, int killAt) {
            // Each thread draws its next number with next++, so the twelve threads together send
            // every number from `from` to `to` - 1 once.
            std::atomic<int> next = from;
            std::vector<std::thread> peers;
            for (int peer = 0; peer < 12; ++peer) {
                peers.emplace_back([&] {
                    for (int i = next++; i < to; i = next++) {
                        // The kill comes just before sending number killAt; with killAt 3500, 3500
                        // % 3 is 2, so that submission itself goes to the third service, not to
                        // the killed one.
                        if (i == killAt)
                            ::kill(pid_t(victim), SIGKILL);
                        httplib::Client client("127.0.0.1", services[std::size_t(i % 3)].port);
                        // Read timeout in seconds.
                        client.set_read_timeout(60); // a loaded machine is slow, not wrong
                        const ExchangedDrink drink { u"SUBMISSION %1"_s.arg(i), u"Stir."_s, 1, {} };
                        const auto answer = client.Post(ExchangeProtocol::kSubmitPath,
                            submissionOf(drink).toStdString(), "application/x-www-form-urlencoded");
                        const std::lock_guard lock(mutex);
                        if (answer && answer->status == 200)
                            acknowledged.insert(i);
                        else if (i < killAt)
                            refused.append(
                                u"%1: %2"_s.arg(i).arg(answer ? QString::number(answer->status)
                                                              : QString::fromStdString(to_string(answer.error()))));
                    }
                });
            }
            for (std::thread &peer : peers)
                peer.join();
        };
        constexpr int kTaken = 3000;
        submitAll(0, kTaken, -1);
        QVERIFY2(refused.isEmpty(), qPrintable(refused.mid(0, 5).join(u", "_s)));
        // All 3,000 of the first round must have been answered 200 before any service is killed.
        QCOMPARE(acknowledged.size(), kTaken);
        // The second round sends 3000 to 3999 and kills the first service at 3500, while the
        // others keep taking submissions.
        submitAll(kTaken, kTaken + 1000, kTaken + 500);
        QVERIFY(services.front().process->waitForFinished(10000));
        // SIGKILL ends the process with a crash exit, not a normal one.
        QCOMPARE(services.front().process->exitStatus(), QProcess::CrashExit);

        QMap<int, int> stored;
        // The database is read directly, not through a service.
        ExchangeData data(std::make_unique<PostgresExchangeStore>(database));
        for (const ExchangeData::Submission &submission : data.pendingSubmissions())
            for (const QString &name : submission.drinkNames)
                ++stored[name.section(u' ', 1).toInt()];
        for (auto count = stored.cbegin(); count != stored.cend(); ++count)
            QVERIFY2(
                count.value() == 1, qPrintable(u"submission %1 stored %2 times"_s.arg(count.key()).arg(count.value())));
        // Unacknowledged submissions may or may not be stored; every acknowledged one must be.
        for (const int i : std::as_const(acknowledged))
            QVERIFY2(stored.contains(i), qPrintable(u"acknowledged submission %1 lost"_s.arg(i)));

        // The two surviving services must still stop on SIGTERM with exit code 0.
        for (std::size_t i = 1; i < services.size(); ++i) {
            services[i].process->terminate();
            QVERIFY(services[i].process->waitForFinished(10000));
            QCOMPARE(services[i].process->exitCode(), 0);
        }
    }

    void documentsItself()
    {
        // --help, help and no argument at all must each print the same usage to standard output
        // with exit code 0.
        for (const QString &asked : { u"--help"_s, u"help"_s, QString() }) {
            const Finished help = run(asked.isEmpty() ? QStringList() : QStringList { asked });
            QCOMPARE(help.exitCode, 0);
            for (const QString &command : { u"serve"_s, u"submissions"_s, u"publish"_s, u"add-file"_s, u"change-key"_s,
                     u"--require-key"_s, u"--trusted-proxy"_s, u"POURWELL_EXCHANGE_KEY"_s })
                QVERIFY2(help.out.contains(command), qPrintable(command));
        }
        QCOMPARE(run({ u"--version"_s }).out, u"pourwell-exchange 8.5.0\n"_s);
    }
};

// Creates a QCoreApplication, with no GUI, and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestExchangeExecutable)
#include "tst_exchangeexecutable.moc"
