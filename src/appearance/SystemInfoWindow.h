// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPlainTextEdit;

// What a support question needs to know about this installation: program, library and system
// versions, where the data and settings live, and the screen. Read-only, with a way to copy it all.
class SystemInfoWindow : public QDialog
{
    Q_OBJECT

public:
    // cipherVersion comes from whoever holds the open database; empty shows as unknown.
    SystemInfoWindow(const QString &dataFolder, const QString &cipherVersion, QWidget *parent = nullptr);

    QString text() const;

public slots:
    void copyToClipboard();

private:
    QPlainTextEdit *m_text;
};
