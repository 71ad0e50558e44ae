#include "platform/widgets/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct Script {
    QQueue<QString> fileNames;
    QList<FileDialog::Asked> asked;
    bool testMode = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    Script &s = script();
    s.asked.append({ caption, dir, filter });
    if (!s.fileNames.isEmpty())
        return s.fileNames.dequeue();
    if (s.testMode) {
        qWarning("FileDialog: unscripted file dialog cancelled automatically: %s", qUtf8Printable(caption));
        return {};
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    Script &s = script();
    s.asked.append({ caption, dir, filter });
    if (!s.fileNames.isEmpty())
        return s.fileNames.dequeue();
    if (s.testMode) {
        qWarning("FileDialog: unscripted file dialog cancelled automatically: %s", qUtf8Printable(caption));
        return {};
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

void FileDialog::setNextFileName(const QString &fileName)
{
    script().fileNames.enqueue(fileName);
}

QList<FileDialog::Asked> FileDialog::asked()
{
    return script().asked;
}

void FileDialog::clearAsked()
{
    script().asked.clear();
    script().fileNames.clear();
}

void FileDialog::setTestMode(bool on)
{
    script().testMode = on;
}
