// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/widgets/PrintOutput.h"

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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

    struct Word {
        QString text;
        QRectF box; // in points, from the page's top left
        int page = 0;
    };

    // Every word of a PDF with where it stands, as pdftotext -bbox reads them.
    static QList<Word> words(const QString &pdf)
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
        if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
            return {};
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression pattern(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        QList<Word> result;
        int page = 0;
        for (auto it = pattern.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (match.captured(0).startsWith(QStringLiteral("<page"))) {
                ++page;
                continue;
            }
            const double left = match.captured(1).toDouble();
            const double top = match.captured(2).toDouble();
            result.append({ match.captured(5),
                QRectF(left, top, match.captured(3).toDouble() - left, match.captured(4).toDouble() - top), page });
        }
        return result;
    }

private:
    QTemporaryDir m_dir;
};
