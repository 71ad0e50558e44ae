// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDialog>

class DBLib;
class QLabel;
class QLineEdit;

// Tools > Protect Recipes with a Passphrase: sets, changes or removes the passphrase the recipe file is encrypted
// with. Without one, the file is encrypted under the installation's key.
class ProtectRecipesWindow : public QDialog
{
    Q_OBJECT

public:
    ProtectRecipesWindow(DBLib &db, QByteArray installationKey, QWidget *parent = nullptr);

    void accept() override;

private:
    bool isProtected() const;
    // The files' names, for a message.
    static QString fileNames(const QStringList &files);
    // Says why nothing was changed and leaves the window open.
    void refuse(const QString &why, QLineEdit *focus);

    DBLib &m_db;
    QByteArray m_installationKey;
    QLabel *m_explanation;
    QLineEdit *m_current;
    QLineEdit *m_new;
    QLineEdit *m_repeat;
};
