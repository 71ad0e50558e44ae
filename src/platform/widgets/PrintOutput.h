// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

// Every print job of the program starts here. Normally the job goes to the printer the user chose; when a
// recording folder is set (tests), each job is written instead as the next PDF file there, so what a real job
// contains can be read back.
namespace PrintOutput {

// Prepares the printer for one more job.
void beginJob(QPrinter &printer);

// Records every later job as job-1.pdf, job-2.pdf, … in the folder; an empty folder stops recording.
void setRecordingFolder(const QString &folder);
// The files of the jobs recorded since the last clear, in order.
QStringList recordedJobs();
void clearRecorded();

} // namespace PrintOutput
