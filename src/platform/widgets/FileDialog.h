// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QWidget;

// Windows pick files here instead of calling QFileDialog themselves, so tests can script the chosen file.
class FileDialog
{
public:
    struct Asked {
        QString caption;
        QString dir;
        QString filter;
    };

    // The chosen file, or an empty name when the user cancelled.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
    // The file to write, or an empty name when the user cancelled; the dialog asks before replacing a file.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

    // Queues the file name a later call returns; an empty name scripts a cancel.
    static void setNextFileName(const QString &fileName);
    // Every call since the last clear, scripted or not.
    static QList<Asked> asked();
    // Forgets the calls and drops any queued names.
    static void clearAsked();
    // In test mode an unscripted call builds no dialog and counts as cancelled.
    static void setTestMode(bool on);
};
