// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

#include <functional>

namespace {

// Shared by every file-dialog call: the names queued by setNextFileName, a record of each
// question, and whether unscripted calls are cancelled instead of shown.
struct Script {
    QQueue<QString> fileNames;
    QList<FileDialog::Asked> asked;
    bool testMode = false;
};

// A function-local static, so the one Script is built on first use and every function in this file
// sees the same queue.
Script &script()
{
    static Script instance;
    return instance;
}

// A scripted answer first; in test mode no dialog is ever built; otherwise the real dialog.
QString ask(const FileDialog::Asked &question, const std::function<QString()> &realDialog)
{
    Script &s = script();
    // The question is recorded before any answer is chosen, so asked() lists scripted, cancelled
    // and real calls alike.
    s.asked.append(question);
    // Queued names are used even outside test mode; a queued empty name comes back as a cancel.
    if (!s.fileNames.isEmpty())
        return s.fileNames.dequeue();
    if (s.testMode) {
        qWarning("FileDialog: unscripted file dialog cancelled automatically: %s", qUtf8Printable(question.caption));
        return {};
    }
    return realDialog();
}

} // namespace

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // The lambda captures the arguments by reference, which holds because it only runs inside ask
    // while they are still alive.
    return ask({ caption, dir, filter }, [&] { return QFileDialog::getOpenFileName(parent, caption, dir, filter); });
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return ask({ caption, dir, filter }, [&] { return QFileDialog::getSaveFileName(parent, caption, dir, filter); });
}

void FileDialog::setNextFileName(const QString &fileName)
{
    script().fileNames.enqueue(fileName);
}

QList<FileDialog::Asked> FileDialog::asked()
{
    return script().asked;
}

// Clearing the queue as well keeps answers left over from one run from answering the next.
void FileDialog::clearAsked()
{
    script().asked.clear();
    script().fileNames.clear();
}

void FileDialog::setTestMode(bool on)
{
    script().testMode = on;
}
