// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/StartupOps.h"

#include "platform/DataFolder.h"
#include "platform/SettingsLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Nothing the child says may hold the benchmark up for ever.
constexpr int kChildTimeoutMs = 300000;

struct ChildRun {
    qint64 ns = 0;
    double peakMiB = 0.0;
    QByteArray report;
};

// The largest resident memory of a running process so far. Not its rusage: a child started with vfork (as
// posix_spawn does) inherits the peak of the process that started it.
double peakMiB(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

std::vector<char *> cStrings(std::vector<std::string> &texts)
{
    std::vector<char *> pointers;
    for (std::string &text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

QString logTail(const QString &logFile)
{
    QFile log(logFile);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = log.readAll();
    return QString::fromUtf8(text.right(2000));
}

// Starts the program with this environment added to ours, and times it until it reports on standard output (a line
// that starts with `report`); then waits for it to end and takes its peak memory. Its standard error goes to the log
// file.
ChildRun runUntilReport(const QString &program, const QStringList &arguments, const QStringList &environment,
    const QString &logFile, const QByteArray &report = "first paint")
{
    std::vector<std::string> argvTexts { program.toStdString() };
    for (const QString &argument : arguments)
        argvTexts.push_back(argument.toStdString());
    std::vector<std::string> envTexts;
    for (char **variable = environ; *variable; ++variable) {
        const QString text = QString::fromLocal8Bit(*variable);
        const QString name = text.section(u'=', 0, 0) + u'=';
        const bool replaced = std::any_of(
            environment.cbegin(), environment.cend(), [&](const QString &added) { return added.startsWith(name); });
        if (!replaced)
            envTexts.push_back(*variable);
    }
    for (const QString &added : environment)
        envTexts.push_back(added.toStdString());
    std::vector<char *> argv = cStrings(argvTexts);
    std::vector<char *> envp = cStrings(envTexts);

    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("startup: cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    const QByteArray log = QFile::encodeName(logFile);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    if (spawned != 0) {
        ::close(pipe[0]);
        throw std::runtime_error("startup: cannot start " + program.toStdString());
    }

    ChildRun run;
    QByteArray output;
    bool painted = false;
    for (;;) {
        pollfd wait { pipe[0], POLLIN, 0 };
        if (::poll(&wait, 1, kChildTimeoutMs) <= 0)
            break;
        char buffer[4096];
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, got);
        if (!painted && output.contains('\n')) {
            run.ns = clock.nsecsElapsed();
            painted = true;
            // Read before the program is done quitting; its peak cannot lie in its last moments anyway.
            run.peakMiB = peakMiB(pid);
        }
    }
    ::close(pipe[0]);
    if (!painted)
        ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.report = output.trimmed();
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !run.report.startsWith(report))
        throw std::runtime_error(
            QStringLiteral("%1 did not report \"%2\" (it said \"%3\"); its messages:\n%4")
                .arg(program, QString::fromUtf8(report), QString::fromUtf8(run.report), logTail(logFile))
                .toStdString());
    return run;
}

void copyFresh(const QString &from, const QString &to)
{
    QFile::remove(to);
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to))
        throw std::runtime_error(QStringLiteral("startup: cannot copy %1 to %2").arg(from, to).toStdString());
}

BenchOp startupOp(StartupBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("startup");
    const QDir work(context.workFolder);
    // The program keeps its data beside itself only where its starter files are: a link to it in a folder of its
    // own makes it use the user's data folder, which the environment points into the scratch folder.
    const QString program = work.filePath(QStringLiteral("bin/pourwell"));
    const QString home = work.filePath(QStringLiteral("home"));
    const QString dataFolder = QDir(home).filePath(
        QStringLiteral("data/") + SettingsLocation::organization() + u'/' + SettingsLocation::application());
    const QString database = QDir(dataFolder).filePath(QLatin1StringView(DataFolder::kDatabaseFileName));
    const QString floorDatabase = work.filePath(QStringLiteral("floor.dat"));
    // The same program started on the starter database, in a home of its own: the start a new user sees, which a
    // large file's start is held to.
    const QString starterHome = work.filePath(QStringLiteral("starter-home"));
    const QString starterDatabase
        = QDir(starterHome)
              .filePath(QStringLiteral("data/") + SettingsLocation::organization() + u'/'
                  + SettingsLocation::application() + u'/' + QLatin1StringView(DataFolder::kDatabaseFileName));
    const auto environmentIn = [home](const QString &folder) {
        return QStringList {
            QStringLiteral("XDG_CONFIG_HOME=") + folder + QStringLiteral("/config"),
            QStringLiteral("XDG_DATA_HOME=") + folder + QStringLiteral("/data"),
            QStringLiteral("XDG_CACHE_HOME=") + folder + QStringLiteral("/cache"),
            QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/runtime"),
            QStringLiteral("POURWELL_REPORT_FIRST_PAINT=1"),
        };
    };
    const QStringList programEnvironment = environmentIn(home);
    const QStringList starterEnvironment = environmentIn(starterHome);
    const QStringList floorEnvironment = {
        QStringLiteral("XDG_RUNTIME_DIR=") + home + QStringLiteral("/runtime"),
        QStringLiteral("POURWELL_BENCH_KEY=") + QString::fromUtf8(context.key),
    };
    auto peaks = std::make_shared<QList<double>>();
    auto floorPeaks = std::make_shared<QList<double>>();
    auto starterMs = std::make_shared<QList<double>>();
    const auto startProgram
        = [=] { return runUntilReport(program, {}, programEnvironment, work.filePath(QStringLiteral("program.log"))); };
    const auto startOnStarter
        = [=] { return runUntilReport(program, {}, starterEnvironment, work.filePath(QStringLiteral("starter.log"))); };
    const auto startFloor = [=] {
        return runUntilReport(QStringLiteral(POURWELL_BENCH_STARTUP_FLOOR), { floorDatabase }, floorEnvironment,
            work.filePath(QStringLiteral("floor.log")));
    };

    op.setUp = [=, &context] {
        QDir().mkpath(work.filePath(QStringLiteral("bin")));
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(
            home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(program);
        if (::link(QFile::encodeName(QStringLiteral(POURWELL_BENCH_PROGRAM)).constData(),
                QFile::encodeName(program).constData())
            != 0)
            copyFresh(QStringLiteral(POURWELL_BENCH_PROGRAM), program);
        copyFresh(context.databaseFile, database);
        copyFresh(context.databaseFile, floorDatabase);
        copyFresh(QStringLiteral(POURWELL_BENCH_STARTER), starterDatabase);
        startOnStarter();
        // The first start also writes a new user's settings, as a first start does; it is not timed.
        const ChildRun first = startProgram();
        const ChildRun bare = startFloor();
        if (first.report != bare.report)
            throw std::runtime_error(QStringLiteral("startup: the program says \"%1\", the minimal program \"%2\"")
                                         .arg(QString::fromUtf8(first.report), QString::fromUtf8(bare.report))
                                         .toStdString());
        std::fprintf(stderr, "startup: %s, the minimal program agrees\n", first.report.constData());
    };
    op.warmUp = false;
    // Each run starts the program on the starter database too, just before, so both see the same machine. Each is
    // the day's first start, whose backup is made beside the window.
    op.run = [=] {
        starterMs->append(double(startOnStarter().ns) / 1e6);
        QDir(QDir(dataFolder).filePath(QStringLiteral("Backups"))).removeRecursively();
        const ChildRun run = startProgram();
        peaks->append(run.peakMiB);
        return run.ns;
    };
    op.floor = [=] {
        const ChildRun run = startFloor();
        floorPeaks->append(run.peakMiB);
        return run.ns;
    };
    op.finish = [=](BenchResult &result) {
        result.peakMiB = median(*peaks);
        result.floorPeakMiB = median(*floorPeaks);
        result.starterMs = median(*starterMs);
    };
    return op;
}

// The program's peak memory through an evening at the bar (see SessionTour.h), each run on a fresh copy of the
// database with no backup yet, so the day's backup is made as well. Timed whole; there is no floor: the memory has a
// target of its own, and the time is only shown.
BenchOp sessionMemoryOp(StartupBenchContext &context)
{
    BenchOp op;
    op.name = QStringLiteral("session_memory");
    const QString folder = QDir(context.workFolder).filePath(QStringLiteral("session"));
    const QString database = QDir(folder).filePath(QLatin1StringView(DataFolder::kDatabaseFileName));
    auto peaks = std::make_shared<QList<double>>();
    auto said = std::make_shared<QByteArray>();
    op.prepare = [=, &context] {
        QDir(QDir(folder).filePath(QStringLiteral("Backups"))).removeRecursively();
        copyFresh(context.databaseFile, database);
    };
    op.run = [=] {
        const ChildRun run
            = runUntilReport(QCoreApplication::applicationFilePath(), { QStringLiteral("--session-in"), folder }, {},
                QDir(context.workFolder).filePath(QStringLiteral("session.log")), "session:");
        peaks->append(run.peakMiB);
        *said = run.report;
        return run.ns;
    };
    op.warmUp = false;
    op.finish = [=](BenchResult &result) {
        result.peakMiB = median(*peaks);
        std::fprintf(stderr, "session_memory: %s, peak %.1f MiB\n", said->constData(), *result.peakMiB);
    };
    return op;
}

} // namespace

QStringList startupOpNames()
{
    return { QStringLiteral("startup"), QStringLiteral("session_memory") };
}

QList<BenchOp> makeStartupOps(StartupBenchContext &context, const QStringList &names)
{
    QList<BenchOp> ops;
    if (names.contains(u"startup"))
        ops.append(startupOp(context));
    if (names.contains(u"session_memory"))
        ops.append(sessionMemoryOp(context));
    return ops;
}
