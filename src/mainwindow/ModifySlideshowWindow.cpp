// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/ModifySlideshowWindow.h"

#include "appearance/PictureList.h"
#include "appearance/SchemeRule.h"
#include "platform/widgets/FileDialog.h"
#include "platform/widgets/MessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// Opens custom.dat in the given data folder, fills the list with the fields read from it, and
// builds a modal dialog around it; nothing is written until Save/Exit succeeds.
ModifySlideshowWindow::ModifySlideshowWindow(const QString &dataFolder, QWidget *parent)
    : QDialog(parent)
    , m_listFile(QDir(dataFolder).filePath(QStringLiteral("custom.dat")))
    , m_lstAddCustom(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmModifySlideshow"));
    setWindowTitle(tr("Add Custom Pictures"));
    setModal(true);

    m_lstAddCustom->setObjectName(QStringLiteral("lstAddCustom"));
    m_lstAddCustom->setAccessibleName(tr("Pictures of the slideshow"));
    m_lstAddCustom->addItems(readPictureFields(m_listFile));
    // Key presses in the list reach eventFilter before the list handles them, so Delete can remove
    // an entry instead of doing the list's default.
    m_lstAddCustom->installEventFilter(this);

    auto *label1 = new QLabel(tr("Press \"Del\" to remove a picture "), this);
    label1->setObjectName(QStringLiteral("Label1"));

    auto *cmdAddCustom = new QPushButton(tr("&Add Picture"), this);
    cmdAddCustom->setObjectName(QStringLiteral("cmdAddCustom"));
    auto *cmdExit = new QPushButton(tr("&Save/Exit"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    auto *cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in the list must not save behind the user's back.
    for (QPushButton *button : { cmdAddCustom, cmdExit, cmdCancel })
        button->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddCustom);
    buttons->addStretch(1);
    buttons->addWidget(cmdExit);
    buttons->addWidget(cmdCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_lstAddCustom, 1);
    layout->addWidget(label1);
    layout->addLayout(buttons);
    resize(480, 320);

    connect(cmdAddCustom, &QPushButton::clicked, this, &ModifySlideshowWindow::addPicture);
    connect(cmdExit, &QPushButton::clicked, this, &ModifySlideshowWindow::saveAndExit);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    markAsCaption(label1);
    // The button palettes below are set after the scheme is applied, so they decide these three
    // buttons' colors.
    applyColorScheme(this, ColorScheme::current());
    // This window's buttons wear the window's background rather than the scheme's button face.
    const ColorScheme &scheme = ColorScheme::current();
    const QColor background = ColorScheme::toColor(scheme.Background);
    for (QPushButton *button : { cmdAddCustom, cmdExit, cmdCancel }) {
        // A fresh palette sets only Button and ButtonText explicitly; Qt fills every other role
        // from what the button inherits.
        QPalette palette;
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::ButtonText, readableTextColor(ColorScheme::toColor(scheme.Text), background));
        button->setPalette(palette);
    }
    // The icon is copied from the parent's top-level window; without a parent the dialog keeps the
    // default icon.
    if (parent)
        setWindowIcon(parent->window()->windowIcon());
}

QString ModifySlideshowWindow::pictureFilter()
{
    return tr("Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)");
}

bool ModifySlideshowWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a Delete press on the list is taken; returning true keeps the list from also handling
    // it, and every other event goes on to QDialog.
    if (watched == m_lstAddCustom && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeSelectedPicture();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString ModifySlideshowWindow::pictureStartFolder()
{
    // The user's pictures folder when there is one, else the home folder; no file is chosen in advance.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // An empty pictures location, or one that is not an existing folder, falls back to the home
    // folder.
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void ModifySlideshowWindow::addPicture()
{
    const QString file = FileDialog::getOpenFileName(this, QString(), pictureStartFolder(), pictureFilter());
    // An empty name means the dialog was cancelled, and nothing is added.
    if (!file.isEmpty())
        m_lstAddCustom->addItem(QDir::toNativeSeparators(file));
}

void ModifySlideshowWindow::removeSelectedPicture()
{
    QListWidgetItem *item = m_lstAddCustom->currentItem();
    // Deletes only when the current item is also selected and has text; deleting the item removes
    // it from the list widget.
    if (item && item->isSelected() && !item->text().isEmpty())
        delete item;
}

void ModifySlideshowWindow::saveAndExit()
{
    QStringList entries;
    // Entries are collected in the order the list shows them, which is the order they are written.
    for (int row = 0; row < m_lstAddCustom->count(); ++row)
        entries.append(m_lstAddCustom->item(row)->text());
    QString error;
    // On failure the dialog stays open with its edits, so the user can retry or cancel.
    if (!writePictureList(m_listFile, entries, &error)) {
        MessageBox::show(this,
            tr("The picture list could not be saved to %1:\n%2").arg(QDir::toNativeSeparators(m_listFile), error),
            QString(), QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // Listeners hear of the new file before accept closes the dialog.
    emit pictureListSaved();
    accept();
}
