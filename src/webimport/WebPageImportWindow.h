// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/JsonLdRecipes.h"
#include "platform/network/HttpClient.h"

#include <QDialog>
#include <QList>

class DBLib;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// frmImportWebPage: reads the recipes a web page embeds (from its address, or a page saved as a file), lists them
// with check boxes, and adds the chosen ones to the recipes after a backup. Reading a page never freezes the window
// and always ends (time-outs, a size cap, redirects only to web addresses); Cancel stops it at once.
class WebPageImportWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WebPageImportWindow(DBLib &db, QWidget *parent = nullptr);

    // Drinks were added: the main window reloads its list.
    int addedDrinks() const { return m_added; }

    // Reads the page at the address in the address field, or the saved page it names.
    void readPage();

protected:
    void reject() override;

private:
    void chooseSavedPage();
    QByteArray fetch(const QString &address, QString &sourceName);
    void showRecipes(const QList<WebRecipe> &recipes);
    void importChosen();
    void updateButtons();

    DBLib &m_db;
    QLineEdit *m_address;
    QListWidget *m_recipes;
    QLabel *m_status;
    QPushButton *m_read;
    QPushButton *m_import;
    QList<WebRecipe> m_found;
    HttpCancel *m_cancel = nullptr;
    bool m_reading = false;
    int m_added = 0;
};
