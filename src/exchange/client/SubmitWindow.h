// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class DBLib;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;

// frmSubmit: offers to send one of the user's drinks to the drink exchange, so that it can reach other
// bars in a later update. Yes sends the drink as a drink document; the drink is marked submitted only
// once the service has taken it. "Never Ask Again" stops the offer after new drinks.
class SubmitWindow : public QDialog
{
    Q_OBJECT

public:
    SubmitWindow(DBLib &db, qint32 drinkId, QWidget *parent = nullptr);

    // The offer after a new drink was saved: nothing is shown while the user chose never to be asked.
    // Returns whether the window was shown.
    static bool offerNewDrink(DBLib &db, qint32 drinkId, QWidget *parent);
    // The Submit Drink command: the question is always shown; the check box decides again.
    static void offerSelectedDrink(DBLib &db, qint32 drinkId, QWidget *parent);

    // Whether the question is to be shown now (writes the stored preference when it is missing).
    static bool shouldAsk();

    void submit();
    bool submitted() const { return m_submitted; }

protected:
    void reject() override;

private:
    void SavePreferences();
    bool send(const QByteArray &document, QString *failure);
    void setStatus(const QString &text);
    void becomeClosable();

    DBLib &m_db;
    qint32 m_drinkId;
    bool m_busy = false;
    bool m_submitted = false;

    QLabel *m_question;
    QCheckBox *m_neverAskAgain;
    QPushButton *m_yes;
    QPushButton *m_no;
    QStatusBar *m_statusBar;
    QLabel *m_panel;
};
