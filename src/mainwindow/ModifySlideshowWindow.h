// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// frmModifySlideshow: edits the picture list file of the slideshow. Entries are shown and saved as stored, so
// relative entries stay relative.
class ModifySlideshowWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ModifySlideshowWindow(const QString &dataFolder, QWidget *parent = nullptr);

    // The filter of the file dialog that picks a picture to add.
    static QString pictureFilter();
    // Where that dialog opens: the user's pictures folder if it exists, else the home folder.
    static QString pictureStartFolder();

signals:
    // The list file was rewritten; the slideshow should read it again.
    void pictureListSaved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void addPicture();
    void removeSelectedPicture();
    void saveAndExit();

    QString m_listFile;
    QListWidget *m_lstAddCustom;
};
