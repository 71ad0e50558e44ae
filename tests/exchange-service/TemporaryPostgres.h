// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <pwd.h>
#include <unistd.h>

// A PostgreSQL server of the test's own from Debian's packages: made by initdb in a temporary folder, listening
// only on a Unix socket there, stopped at once at the end. initdb refuses to run as root, so under root (as CI
// runs) the server is made and run as the postgres user the package creates.
class TemporaryPostgres
{
public:
    // Takes the last version folder in name order, optionally hands the folder to the postgres
    // user, runs initdb, and then starts the server. Any failed step leaves m_running false and
    // its reason in m_problem.
    TemporaryPostgres()
    {
        const QStringList versions
            = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        // Without the packages there is nothing to run. The test reports this as a problem instead
        // of failing.
        if (versions.isEmpty()) {
            m_problem = QStringLiteral("PostgreSQL is not installed (scripts/install-deps installs it)");
            return;
        }
        m_bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(versions.last());
        // initdb and the server run as postgres under root, so that user must own the temporary
        // folder.
        if (::geteuid() == 0) {
            const passwd *postgres = ::getpwnam("postgres");
            if (!postgres
                || ::chown(QFile::encodeName(m_folder.path()).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
                m_problem = QStringLiteral("there is no postgres user to run the server as");
                return;
            }
        }
        const QString data = m_folder.filePath(QStringLiteral("data"));
        // This creates a cluster that trusts every local connection as user postgres, with UTF8
        // encoding, the C locale and no sync to disk. pg_ctl -w waits until the server accepts
        // connections. An empty listen_addresses leaves only the socket in the temporary folder.
        if (!tool(QStringLiteral("initdb"),
                { QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("-U"),
                    QStringLiteral("postgres"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                    QStringLiteral("--locale=C"), QStringLiteral("--no-sync") })
            || !tool(QStringLiteral("pg_ctl"),
                { QStringLiteral("-D"), data, QStringLiteral("-l"), m_folder.filePath(QStringLiteral("log")),
                    QStringLiteral("-w"), QStringLiteral("-o"),
                    QStringLiteral("-k %1 -c listen_addresses='' -c fsync=off").arg(m_folder.path()),
                    QStringLiteral("start") })) {
            return;
        }
        m_running = true;
    }

    ~TemporaryPostgres()
    {
        // An immediate stop is only done for a server this object started.
        if (m_running)
            tool(QStringLiteral("pg_ctl"),
                { QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                    QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop") });
    }

    // Copies are forbidden because a copy would stop the same server again and share its folder.
    TemporaryPostgres(const TemporaryPostgres &) = delete;
    TemporaryPostgres &operator=(const TemporaryPostgres &) = delete;

    bool isRunning() const { return m_running; }
    QString problem() const { return m_problem; }

    // The address of a new, empty database on the server.
    QByteArray newDatabase()
    {
        // A counter gives each call its own name: exchange_1, exchange_2, and so on.
        const QByteArray name = "exchange_" + QByteArray::number(++m_databases);
        // CREATE DATABASE is sent through the postgres maintenance database. Its result is not
        // checked.
        PGconn *server = PQconnectdb(address("postgres").constData());
        PQclear(PQexec(server, QByteArray("CREATE DATABASE " + name).constData()));
        PQfinish(server);
        return address(name);
    }

    QByteArray address(const QByteArray &database) const
    {
        // The URI leaves the host empty and passes the socket folder as the host parameter, so the
        // connection goes over the Unix socket.
        return "postgresql://postgres@/" + database + "?host=" + QFile::encodeName(m_folder.path());
    }

private:
    bool tool(const QString &name, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // Under root the tool runs through runuser as postgres, since initdb refuses root.
        if (::geteuid() == 0)
            process.start(QStringLiteral("runuser"),
                QStringList { QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), m_bin + name }
                    + arguments);
        else
            process.start(m_bin + name, arguments);
        // The tool gets at most 60 s. A timeout, a crash or a non-zero exit counts as failure.
        const bool done = process.waitForFinished(60000);
        if (done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        // Because the output channels are merged, the tool's error text ends up in the problem
        // message.
        m_problem = name + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
        return false;
    }

    // This member is declared first, so it exists before the constructor body uses it. It is also
    // destroyed after the destructor has stopped the server.
    QTemporaryDir m_folder;
    QString m_bin;
    QString m_problem;
    bool m_running = false;
    int m_databases = 0;
};
