// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange-service/ServiceCommands.h"

#include "exchange-service/BindProblem.h"
#include "exchange-service/ClientAddress.h"
#include "exchange-service/ExchangeData.h"
#include "exchange-service/ExchangeServer.h"
#include "exchange-service/PostgresExchangeStore.h"
#include "exchange-service/RateLimiter.h"
#include "exchange-service/RequestLog.h"
#include "exchange-service/StaticExport.h"
#include "exchange/DrinkFileReader.h"
#include "platform/DatabaseError.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <atomic>
#include <csignal>
#include <optional>
#include <pthread.h>
#include <set>
#include <thread>

namespace {

// Defaults that Invocation uses when --port and --bind are not given; the help text states the
// same values.
constexpr int kDefaultPort = 8080;
constexpr char kDefaultBind[] = "127.0.0.1";

// Printed unchanged by runExchangeCommand for help, --help, -h or when no command is given at all.
const char *const kHelp = R"(Usage: pourwell-exchange serve STORE [--port N] [--bind ADDR] [--require-key]
                                [--trusted-proxy ADDR]... [--no-rate-limits]
                                [--connections-per-address N]
       pourwell-exchange submissions STORE
       pourwell-exchange publish STORE [--date yyyy-MM-dd] ID...
       pourwell-exchange add-file STORE [--date yyyy-MM-dd] FILE.xml
       pourwell-exchange change-key --data DIR
       pourwell-exchange export-static STORE TARGET
where STORE is --data DIR or --database postgresql://...
       pourwell-exchange help | --help | --version

The drink exchange of Pourwell. The program asks it for a newer version and for the drink files published
since its last update, and sends it the drinks its users submit. Submissions wait until you publish them.

Commands:
  serve        Answer the program over HTTP until SIGTERM or Ctrl+C (exit status 0). Every request is
               logged to standard error: time, address, method, path, status, bytes. Answers:
                 GET  /CP/CheckInternet.asp          "0"
                 GET  /CP/PLversion.txt              the current version text
                 GET  /CP/GetDrinkUpdates.asp?hash_code=T&last_update=D
                                                     the drink files released after D (yyyy-MM-dd,
                                                     M/d/yyyy, M/d/yy or d.M.yyyy; all without one)
                 GET  /CP/NAME.xml                   a published drink file
                 GET  /CP/pictures/NAME              a picture a published file names
                 GET  /download.asp                  where to get the program
                 POST /CP/SubmitDrink.asp            xml_doc=DOCUMENT: stored as a pending submission
               A peer may send 600 requests and 20 submissions a minute, bodies up to 1 MiB, and a
               request's head up to 100 lines and 16 KiB; each request must arrive whole within 10
               seconds. HTTP/1.1 connections are kept up to 100 requests or 5 idle seconds.
  submissions  List the pending submissions, one a line: id, time received (UTC), address, drink names.
  publish      Publish the pending submissions ID... together as one new drink file, released on the
               date given (default today). An unknown or published ID changes nothing (exit status 1).
  add-file     Check a drink file and publish it, released on the date given (default today). It is
               named after FILE when that name is free and plain, else drinks-yyyyMMdd-N.
  change-key   Encrypt DIR/exchange.db under the key in POURWELL_EXCHANGE_NEW_KEY (it opens with the one in
               POURWELL_EXCHANGE_KEY, or the well-known key). Stop the service first, and give it the new key
               in POURWELL_EXCHANGE_KEY before it starts again.
  export-static
               Write what the service answers to reads (drink files, the update list, the version and
               reachability texts, the download page) as plain files under TARGET, for a web server or
               CDN to serve; the service then takes only submissions. The update list is written whole
               (CP/GetDrinkUpdates.xml): the program skips files not newer than its last update.
               Pictures go to CP/pictures/.
  help         Show this help.

Options:
  --data DIR   The exchange's folder; its database is DIR/exchange.db. Both are created when missing.
  --database postgresql://[USER@]HOST[:PORT]/DATABASE[?OPTIONS]
               Keep the data on a PostgreSQL server instead, which several services (on one machine
               or several) share; the tables are created or brought up to date when a service
               connects. Give the password in ~/.pgpass or PGPASSWORD rather than in the address,
               which other users can see in the process list.
  --port N     The port to listen on (default 8080; 0 takes any free port and logs it).
  --bind ADDR  The address to listen on (default 127.0.0.1; 0.0.0.0 for every network).
  --trusted-proxy ADDR
               A reverse proxy in front of the service (repeatable): only for requests from these
               addresses is the client taken from X-Forwarded-For or Forwarded, for the limits and logs.
  --no-rate-limits
               Take any number of requests and submissions from each address (for load tests, or
               behind a proxy that limits them).
  --connections-per-address N
               Connections one address may hold open at once (default 32; trusted proxies are not held
               to it). Beyond it, that address's connection waiting longest for its request is closed.
  --require-key
               Refuse to serve unless POURWELL_EXCHANGE_KEY holds a key of your own (the system service
               does).
  --date DATE  The release date of a published file, yyyy-MM-dd (default today).
  --version    Show the version.

Environment:
  POURWELL_EXCHANGE_KEY  The key DIR/exchange.db is encrypted with. Without it the database uses a
                         well-known key, which protects nothing.
  POURWELL_EXCHANGE_NEW_KEY
                         The new key, for change-key.
  POURWELL_EXCHANGE_DATABASE
                         The PostgreSQL address, when --database is not given; it is used
                         rather than --data DIR.
)";

// Created on first use and shared by every command, so all output goes through one buffer;
// Qt::endl or flush() pushes it out.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Like out() but on standard error, where fail() and the empty-list notice write.
QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns 1 so a command can end with return fail(...) and hand its exit status straight back.
int fail(const QString &message)
{
    err() << "pourwell-exchange: " << message << Qt::endl;
    return 1;
}

// What a command was given; error is set when its command line is wrong.
struct Invocation {
    // Folder of the embedded database; empty when --data is not given.
    QString data;
    // PostgreSQL address from --database or the environment; cleared for change-key. A non-empty
    // value makes openData choose the server store.
    QString database;
    bool rateLimits = true;
    QString bind = QString::fromLatin1(kDefaultBind);
    int port = kDefaultPort;
    // Evaluated when an Invocation is built, so without --date the release date is the local date
    // on which the command runs.
    QDate date = QDate::currentDate();
    QStringList operands;
    bool requireKey = false;
    // A set, so a proxy given twice is kept once.
    std::set<std::string> trustedProxies;
    // Left empty, the server keeps its own default; serve overrides it only when this is set.
    std::optional<std::size_t> connectionsPerAddress;
    // Each check in parse assigns to this rather than appending, so when several checks fail the
    // last one assigned is reported.
    QString error;
};

Invocation parse(const QString &command, const QStringList &arguments)
{
    // Every option is registered for every command; which ones a command may take is checked after
    // parsing.
    QCommandLineParser parser;
    const QCommandLineOption data(QStringLiteral("data"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("N"));
    const QCommandLineOption bind(QStringLiteral("bind"), QString(), QStringLiteral("ADDR"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("DATE"));
    const QCommandLineOption requireKey(QStringLiteral("require-key"));
    const QCommandLineOption trustedProxy(QStringLiteral("trusted-proxy"), QString(), QStringLiteral("ADDR"));
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("ADDRESS"));
    const QCommandLineOption noRateLimits(QStringLiteral("no-rate-limits"));
    const QCommandLineOption perAddress(QStringLiteral("connections-per-address"), QString(), QStringLiteral("N"));
    parser.addOptions({ data, port, bind, date, requireKey, trustedProxy, database, noRateLimits, perAddress });

    Invocation invocation;
    // QCommandLineParser skips the first element as the program name, so a name is put in front of
    // the arguments that follow the command. An unknown option or a missing value ends parsing
    // here with the parser's own message.
    if (!parser.parse(QStringList { QStringLiteral("pourwell-exchange") } + arguments)) {
        invocation.error = parser.errorText();
        return invocation;
    }
    const bool serving = command == u"serve";
    const bool publishing = command == u"publish" || command == u"add-file";
    // Pairs each command-specific option with whether this command takes it. For example,
    // "submissions --port 80" gives "submissions takes no --port.", and only change-key refuses
    // --database.
    for (const auto &[option, allowed] : { std::pair { &port, serving }, { &bind, serving }, { &requireKey, serving },
             { &noRateLimits, serving }, { &trustedProxy, serving }, { &perAddress, serving }, { &date, publishing },
             { &database, command != u"change-key" } }) {
        if (parser.isSet(*option) && !allowed) {
            invocation.error = QStringLiteral("%1 takes no --%2.").arg(command, option->names().first());
            return invocation;
        }
    }
    invocation.data = parser.value(data);
    invocation.database
        = parser.isSet(database) ? parser.value(database) : qEnvironmentVariable(ExchangeData::kDatabaseVariable);
    invocation.rateLimits = !parser.isSet(noRateLimits);
    invocation.operands = parser.positionalArguments();
    invocation.requireKey = parser.isSet(requireKey);
    // toInt fails on text such as "many", and "0" is below 1; both leave connectionsPerAddress
    // empty and set the error.
    if (parser.isSet(perAddress)) {
        bool number = false;
        const int most = parser.value(perAddress).toInt(&number);
        if (!number || most < 1)
            invocation.error = QStringLiteral("--connections-per-address takes a whole number from 1 on.");
        else
            invocation.connectionsPerAddress = std::size_t(most);
    }
    // Each address is checked with isIpAddress, so host names are refused.
    for (const QString &proxy : parser.values(trustedProxy)) {
        if (!isIpAddress(proxy.toStdString()))
            invocation.error = QStringLiteral("The trusted proxy \"%1\" is not an IP address.").arg(proxy);
        invocation.trustedProxies.insert(proxy.toStdString());
    }
    // The clearing happens before the checks below, so for change-key only --data DIR can satisfy
    // them.
    if (command == u"change-key")
        invocation.database.clear(); // only the embedded file has a key of the exchange's
    // Checked in order: an address isPostgresAddress refuses, then --database and --data together,
    // then neither. An address from the environment alongside --data passes, and openData then
    // uses the address.
    if (!invocation.database.isEmpty() && !isPostgresAddress(invocation.database))
        invocation.error = QStringLiteral("The database address must begin with postgresql://.");
    else if (parser.isSet(database) && !invocation.data.isEmpty())
        invocation.error = QStringLiteral("Give --data DIR or --database, not both.");
    else if (invocation.data.isEmpty() && invocation.database.isEmpty())
        invocation.error = QStringLiteral("%1 needs --data DIR or --database postgresql://....").arg(command);
    // 0 is accepted and lets bind pick a free port; serve logs the port it got.
    if (parser.isSet(port)) {
        bool ok = false;
        invocation.port = parser.value(port).toInt(&ok);
        if (!ok || invocation.port < 0 || invocation.port > 65535)
            invocation.error
                = QStringLiteral("The port \"%1\" is not a number from 0 to 65535.").arg(parser.value(port));
    }
    if (parser.isSet(bind))
        invocation.bind = parser.value(bind);
    // Parsed strictly as yyyy-MM-dd; a day that does not exist in its month gives an invalid QDate
    // and the error.
    if (parser.isSet(date)) {
        invocation.date = QDate::fromString(parser.value(date), QStringLiteral("yyyy-MM-dd"));
        if (!invocation.date.isValid())
            invocation.error
                = QStringLiteral("The date \"%1\" is not a date written yyyy-MM-dd.").arg(parser.value(date));
    }
    return invocation;
}

// Serves until SIGTERM or SIGINT. The signals are blocked before any thread starts, so only the waiting thread
// takes them; it stops the server, which finishes the requests under way (a submission is committed before its
// answer), and the command returns 0.
// The store the command names: the file in --data DIR, or the PostgreSQL server.
// A database address in the environment wins over --data, so the system service moves to a server by its
// environment file alone.
std::unique_ptr<ExchangeData> openData(const Invocation &invocation, int connections = 1)
{
    // With no database address the store is the file in the data folder. Otherwise it is a
    // PostgreSQL store opened with `connections` connections, which serve sets to the server's
    // thread count and every other command leaves at 1.
    if (invocation.database.isEmpty())
        return std::make_unique<ExchangeData>(invocation.data);
    return std::make_unique<ExchangeData>(
        std::make_unique<PostgresExchangeStore>(invocation.database.toUtf8(), connections));
}

int serve(const Invocation &invocation)
{
    // Operands are refused before anything else happens.
    if (!invocation.operands.isEmpty())
        return fail(QStringLiteral("serve takes no operands (\"%1\").").arg(invocation.operands.first()));
    // The mask is set in the main thread before the server and the waiter start. Threads inherit
    // it, so SIGTERM and SIGINT stay pending until sigwait in the waiter takes them, instead of
    // ending the process.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Only the embedded file store is held to --require-key; a PostgreSQL address skips this
    // check.
    if (invocation.requireKey && invocation.database.isEmpty() && !ExchangeData::hasOwnKey())
        return fail(QStringLiteral(
            "POURWELL_EXCHANGE_KEY is not set, or is the well-known default key that protects nothing; not serving.\n"
            "Set a key of your own, for example in /etc/default/pourwell-exchange:\n"
            "  POURWELL_EXCHANGE_KEY=<a long random text, e.g. from: openssl rand -hex 32>\n"
            "A database made under the default key moves to the new key with:\n"
            "  POURWELL_EXCHANGE_NEW_KEY=<the new key> pourwell-exchange change-key --data DIR"));
    // Starts from the server's defaults and overrides only what the command line gave.
    ExchangeServer::Limits limits;
    limits.trustedProxies = invocation.trustedProxies;
    if (invocation.connectionsPerAddress)
        limits.connections.maxConnectionsPerAddress = *invocation.connectionsPerAddress;
    // The request limit and the submission limit are lifted together.
    if (!invocation.rateLimits)
        limits.requestsPerMinute = limits.submissionsPerMinute = RateLimiter::kUnlimited;
    const std::unique_ptr<ExchangeData> data = openData(invocation, limits.connections.threads);
    ExchangeServer server(*data, limits);
    // Returns the port actually bound, which differs from invocation.port when 0 was asked for, or
    // a negative value on failure.
    const int port = server.bind(invocation.bind.toStdString(), invocation.port);
    if (port < 0)
        return fail(QStringLiteral("Cannot listen on %1 port %2: %3.")
                        .arg(invocation.bind)
                        .arg(invocation.port)
                        .arg(bindProblem(invocation.bind, invocation.port)));
    // The bound port is logged, so a service started with --port 0 tells where it listens.
    writeLogLine(QStringLiteral("pourwell-exchange: serving %1 on %2 port %3")
                     .arg(data->description(), invocation.bind)
                     .arg(port)
                     .toStdString());

    // Shared by the main thread and the waiter. The main thread sets it once listen() has
    // returned; it tells the waiter that its wake-up is not an operator's stop, so no "stopping"
    // line is written.
    std::atomic<bool> finished = false;
    std::thread waiter([&] {
        int received = 0;
        // Blocks until SIGTERM or SIGINT is pending, sent either by the operator or by the main
        // thread below.
        sigwait(&stopSignals, &received);
        if (!finished)
            writeLogLine("pourwell-exchange: stopping");
        // Reached on both paths, so stop() runs whatever woke the waiter.
        server.stop();
    });
    // Blocks here while serving, until stop() is called or serving fails.
    server.listen();
    // listen() also ends without a signal when serving fails; wake the waiter then.
    if (!finished.exchange(true))
        pthread_kill(waiter.native_handle(), SIGTERM);
    // Joined before the server and the store go out of scope, so the waiter never uses a destroyed
    // server; the command then returns 0 either way.
    waiter.join();
    return 0;
}

int listSubmissions(const Invocation &invocation)
{
    if (!invocation.operands.isEmpty())
        return fail(QStringLiteral("submissions takes no operands (\"%1\").").arg(invocation.operands.first()));
    // The store lives only for this statement; the list is held in pending before the store
    // closes.
    const QList<ExchangeData::Submission> pending = openData(invocation)->pendingSubmissions();
    // The notice goes to standard error, so standard output holds no rows for a script reading it.
    if (pending.isEmpty())
        err() << "No submissions are waiting." << Qt::endl;
    for (const ExchangeData::Submission &submission : pending) {
        QString names = submission.drinkNames.join(QStringLiteral("; "));
        // One submission a line, whatever its names hold.
        for (QChar &c : names) {
            // Tabs count as control characters too, so replacing them keeps the tab-separated
            // columns intact.
            if (c.category() == QChar::Other_Control)
                c = u' ';
        }
        // Columns are id, time received, address and names, separated by tabs.
        out() << submission.id << '\t' << submission.received << '\t' << submission.address << '\t' << names
              << Qt::endl;
    }
    return 0;
}

void reportPublished(const ExchangeData::PublishedFile &file)
{
    // A count of 1 takes the singular ("with 1 drink."); any other count takes "drinks".
    out() << "Published " << file.name << ", released " << file.date.toString(Qt::ISODate) << ", with " << file.count
          << (file.count == 1 ? " drink." : " drinks.") << Qt::endl;
}

int publish(const Invocation &invocation)
{
    // At least one id is needed.
    if (invocation.operands.isEmpty())
        return fail(QStringLiteral("publish needs the ids of the submissions to publish."));
    QList<qint64> ids;
    // Every operand is checked before the store is opened, so "12 x" publishes nothing. Only
    // positive whole numbers pass, not "0" or "-3".
    for (const QString &operand : invocation.operands) {
        bool ok = false;
        const qint64 id = operand.toLongLong(&ok);
        if (!ok || id <= 0)
            return fail(QStringLiteral("\"%1\" is not a submission id.").arg(operand));
        ids.append(id);
    }
    // Errors from the store of the types runExchangeCommand catches become a message and exit
    // status 1.
    reportPublished(openData(invocation)->publish(ids, invocation.date));
    return 0;
}

int addFile(const Invocation &invocation)
{
    // Exactly one operand, the drink file's path.
    if (invocation.operands.size() != 1)
        return fail(QStringLiteral("add-file takes one drink file."));
    reportPublished(openData(invocation)->addFile(invocation.operands.first(), invocation.date));
    return 0;
}

int exportStaticTree(const Invocation &invocation)
{
    if (invocation.operands.size() != 1)
        return fail(QStringLiteral("export-static takes the folder to write to."));
    // Counts drink files only; pictures and the fixed texts are written as well but not counted.
    const int written = exportStatic(*openData(invocation), invocation.operands.first());
    out() << "Wrote " << written << (written == 1 ? " drink file" : " drink files") << " and the update list to "
          << invocation.operands.first() << "." << Qt::endl;
    return 0;
}

int changeKey(const Invocation &invocation)
{
    if (!invocation.operands.isEmpty())
        return fail(QStringLiteral("change-key takes no operands (\"%1\").").arg(invocation.operands.first()));
    // An unset variable and an empty one are both refused.
    const QByteArray newKey = qgetenv(ExchangeData::kNewKeyVariable);
    if (newKey.isEmpty())
        return fail(QStringLiteral("change-key takes the new key from %1, which is not set.")
                        .arg(QLatin1StringView(ExchangeData::kNewKeyVariable)));
    if (invocation.data.isEmpty())
        return fail(QStringLiteral("change-key is for the embedded database in --data DIR; a PostgreSQL server "
                                   "is protected by its own access rules."));
    // Opened directly on the folder rather than through openData, since parse cleared any database
    // address for this command.
    ExchangeData data(invocation.data);
    data.changeKey(newKey);
    out() << "The database is now encrypted under the key in " << ExchangeData::kNewKeyVariable
          << "; give the service that key in " << ExchangeData::kKeyVariable << " before it starts again." << Qt::endl;
    return 0;
}

} // namespace

int runExchangeCommand(const QStringList &arguments)
{
    // value(0) gives an empty string when no arguments came, which leads into the help branch.
    const QString command = arguments.value(0);
    if (command.isEmpty() || command == u"help" || command == u"--help" || command == u"-h") {
        out() << kHelp;
        out().flush();
        return 0;
    }
    if (command == u"--version" || command == u"-v") {
        // POURWELL_VERSION comes from the build; this file does not define it.
        out() << "pourwell-exchange " << POURWELL_VERSION << Qt::endl;
        return 0;
    }
    using Command = int (*)(const Invocation &);
    Command run = nullptr;
    // The command is matched before its options are parsed, so an unknown command is reported as
    // such and not as an option error.
    if (command == u"serve")
        run = serve;
    else if (command == u"submissions")
        run = listSubmissions;
    else if (command == u"publish")
        run = publish;
    else if (command == u"add-file")
        run = addFile;
    else if (command == u"change-key")
        run = changeKey;
    else if (command == u"export-static")
        run = exportStaticTree;
    else
        return fail(QStringLiteral("Unknown command \"%1\"; see pourwell-exchange --help.").arg(command));

    // The command itself is left out of the arguments; parse gets it separately to decide which
    // options it allows.
    const Invocation invocation = parse(command, arguments.mid(1));
    if (!invocation.error.isEmpty())
        return fail(invocation.error + QStringLiteral(" See pourwell-exchange --help."));
    // Only these three error types become a message and exit status 1; any other exception leaves
    // this function.
    try {
        return run(invocation);
    } catch (const ExchangeDataError &error) {
        return fail(error.message());
    } catch (const DrinkFileError &error) {
        return fail(error.message());
    } catch (const DatabaseError &error) {
        // DatabaseError gives its text through describe(), the other two through message().
        return fail(error.describe());
    }
}
