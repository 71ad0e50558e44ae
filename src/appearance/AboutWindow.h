// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

// The about box: the program's logo, name and version, a legal notice, and the way to the
// system information window.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    AboutWindow(const QString &dataFolder, QWidget *parent = nullptr);

    // The database engine's encryption version, for the system information window; the main window
    // knows it from its open database. Empty shows as unknown.
    void setCipherVersion(const QString &cipherVersion) { m_cipherVersion = cipherVersion; }

    // The program's logo, a cocktail glass on a round badge, size x size logical pixels.
    static QPixmap paintLogo(int size, qreal devicePixelRatio = 1.0);

public slots:
    // Shows the system information window, modal over the about box.
    void StartSysInfo();

private:
    QString m_dataFolder;
    QString m_cipherVersion;
};
