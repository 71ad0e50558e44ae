// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/SystemInfoWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/SqlDatabase.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QList>
#include <QPair>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

using Facts = QList<QPair<QString, QString>>;

QString screenText(const QScreen *screen)
{
    // A null screen gives an untranslated "none". Otherwise 1920 by 1080 at 96 DPI with ratio 1
    // reads "1920 x 1080 pixels, 96 DPI, device pixel ratio 1", with the DPI rounded.
    if (!screen)
        return QStringLiteral("none");
    const QSize size = screen->size();
    return QString::number(size.width()) + SystemInfoWindow::tr(" x ") + QString::number(size.height())
        + SystemInfoWindow::tr(" pixels, ") + QString::number(qRound(screen->logicalDotsPerInch()))
        + SystemInfoWindow::tr(" DPI, device pixel ratio ") + QString::number(screen->devicePixelRatio());
}

// The facts come in the order they are shown and copied. Paths use the platform's separators, and
// the database path is the data folder joined with DataFolder::kDatabaseFileName.
Facts collectFacts(const QString &dataFolder, const QString &cipherVersion, const QScreen *screen)
{
    const QString folder = QDir::toNativeSeparators(dataFolder);
    const QString database
        = QDir::toNativeSeparators(QDir(dataFolder).filePath(QString::fromLatin1(DataFolder::kDatabaseFileName)));
    return {
        { SystemInfoWindow::tr("Program"),
            QCoreApplication::applicationName() + u' ' + QStringLiteral(POURWELL_VERSION) },
        { SystemInfoWindow::tr("Qt (running)"), QString::fromLatin1(qVersion()) },
        { SystemInfoWindow::tr("Qt (built with)"), QStringLiteral(QT_VERSION_STR) },
        { QStringLiteral("SQLCipher"), cipherVersion.isEmpty() ? SystemInfoWindow::tr("unknown") : cipherVersion },
        { QStringLiteral("SQLite"), SqlDatabase::engineVersion() },
        { SystemInfoWindow::tr("Operating system"), QSysInfo::prettyProductName() },
        { SystemInfoWindow::tr("Kernel"), QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion() },
        { SystemInfoWindow::tr("CPU architecture"), QSysInfo::currentCpuArchitecture() },
        { SystemInfoWindow::tr("Window system"), QGuiApplication::platformName() },
        { SystemInfoWindow::tr("Data folder"), folder },
        { SystemInfoWindow::tr("Recipe database"), database },
        { SystemInfoWindow::tr("Settings file"), QDir::toNativeSeparators(Settings::fileName()) },
        { SystemInfoWindow::tr("Screen"), screenText(screen) },
    };
}

// One fact a line, the values lined up in a column.
QString format(const Facts &facts)
{
    // Width is the length of the longest name, and each name is padded to width plus 3 blanks.
    // With "Qt (running)" (12 characters) as the longest, every value starts 15 characters in.
    qsizetype width = 0;
    for (const auto &[name, value] : facts)
        width = qMax(width, name.size());
    QString text;
    for (const auto &[name, value] : facts)
        text += name.leftJustified(width + 3, u' ') + value + u'\n';
    return text;
}

} // namespace

SystemInfoWindow::SystemInfoWindow(const QString &dataFolder, const QString &cipherVersion, QWidget *parent)
    : QDialog(parent)
{
    // The "frm" prefix makes WindowMemory keep this dialog's size and place between showings.
    setObjectName(QStringLiteral("frmSysInfo"));
    setWindowTitle(tr("System Information"));

    // The text box is read-only and unwrapped, in the fixed-width system font, so the padded
    // columns from format stay lined up.
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtSysInfo"));
    m_text->setAccessibleName(tr("System information"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The facts are collected once, for the screen the dialog is on while it is built; moving it
    // later does not update the text.
    m_text->setPlainText(format(collectFacts(dataFolder, cipherVersion, screen())));

    auto *cmdCopy = new QPushButton(tr("&Copy"), this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    // The Copy button is not auto-default, so Enter presses Close, the default button, rather than
    // Copy.
    cmdCopy->setAutoDefault(false);
    connect(cmdCopy, &QPushButton::clicked, this, &SystemInfoWindow::copyToClipboard);

    auto *cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);

    applyColorScheme(this, ColorScheme::current());
    // 640 by 360 is only the first-time size. Once the dialog has been hidden, WindowMemory
    // replaces it on the next show with the remembered size and place.
    resize(640, 360);
}

QString SystemInfoWindow::text() const
{
    return m_text->toPlainText();
}

void SystemInfoWindow::copyToClipboard()
{
    // Copies the whole text as displayed, including the padding that lines the values up.
    QGuiApplication::clipboard()->setText(text());
}
