#pragma once

#include "platform/widgets/PrintOutput.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

// Records every print job of a test as a PDF file and reads its text back with pdftotext, keeping the layout.
class PrintRecorder
{
public:
    PrintRecorder()
    {
        PrintOutput::clearRecorded();
        PrintOutput::setRecordingFolder(m_dir.path());
    }
    ~PrintRecorder() { PrintOutput::setRecordingFolder(QString()); }

    QStringList jobs() const { return PrintOutput::recordedJobs(); }

    // The text of one recorded job, lines as pdftotext lays them out (empty on failure).
    static QString text(const QString &pdf)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            return QString();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    // The job's lines with trailing blanks removed and empty lines dropped.
    static QStringList lines(const QString &pdf)
    {
        QStringList result;
        for (QString line : text(pdf).split(u'\n')) {
            while (line.endsWith(u' ') || line.endsWith(u'\f'))
                line.chop(1);
            line.remove(u'\f');
            if (!line.trimmed().isEmpty())
                result << line;
        }
        return result;
    }

private:
    QTemporaryDir m_dir;
};
