// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DBLib;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

// The shape of the substitutes and tips windows: a list on one side, and a text box that shows what the chosen
// entry holds. Read only.
class ReferenceListWindow : public QDialog
{
    Q_OBJECT

public:
    QListWidget *list() const { return m_list1; }
    QPlainTextEdit *details() const { return m_txtDescription; }

protected:
    ReferenceListWindow(DBLib &db, const QString &objectName, const QString &title, QWidget *parent);

    // Adds an entry to the list, with what identifies it to textFor().
    void addEntry(const QString &text, const QVariant &key);
    // What the text box shows for the entry of this key.
    virtual QString textFor(const QVariant &key) = 0;

    DBLib &m_db;

private:
    void showEntry(QListWidgetItem *item);

    QListWidget *m_list1;
    QPlainTextEdit *m_txtDescription;
};
