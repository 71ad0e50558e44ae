// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/PrintOutput.h"

#include <QDir>
#include <QPrinter>

namespace {

// An empty folder means not recording. jobs lists the PDF files in the order their jobs began.
struct Recording {
    QString folder;
    QStringList jobs;
};

Recording &recording()
{
    static Recording instance;
    return instance;
}

} // namespace

namespace PrintOutput {

void beginJob(QPrinter &printer)
{
    Recording &r = recording();
    // When not recording, the printer keeps whatever output the dialog set up.
    if (r.folder.isEmpty())
        return;
    // The number is jobs.size() + 1: after two jobs the next file is job-3.pdf, and after
    // clearRecorded numbering starts again at job-1.pdf.
    const QString file = QDir(r.folder).filePath(QStringLiteral("job-%1.pdf").arg(r.jobs.size() + 1));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // The file is listed as soon as the job is set up, whether or not anything is painted later.
    r.jobs.append(file);
}

void setRecordingFolder(const QString &folder)
{
    recording().folder = folder;
}

QStringList recordedJobs()
{
    return recording().jobs;
}

void clearRecorded()
{
    recording().jobs.clear();
}

} // namespace PrintOutput
