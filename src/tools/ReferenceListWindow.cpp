// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ReferenceListWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "platform/widgets/ErrorBoundary.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// Each entry keeps here the key that textFor() receives.
constexpr int KeyRole = Qt::UserRole + 1;

} // namespace

ReferenceListWindow::ReferenceListWindow(DBLib &db, const QString &objectName, const QString &title, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(objectName);
    setWindowTitle(title);
    m_list1 = new QListWidget(this);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setAccessibleName(title);
    m_txtDescription = new QPlainTextEdit(this);
    m_txtDescription->setObjectName(QStringLiteral("txtDescription"));
    m_txtDescription->setReadOnly(true);
    m_txtDescription->setAccessibleName(tr("Description"));
    // The keyboard moves through the list as well as the mouse.
    connect(m_list1, &QListWidget::currentItemChanged, this, &ReferenceListWindow::showEntry);
    // A click on the entry that is already current changes nothing, so currentItemChanged does not
    // fire; itemClicked shows its text again.
    connect(m_list1, &QListWidget::itemClicked, this, &ReferenceListWindow::showEntry);

    auto *layout = new QHBoxLayout(this);
    // The list takes two parts of the width and the text three.
    layout->addWidget(m_list1, 2);
    layout->addWidget(m_txtDescription, 3);
    applyColorScheme(this, ColorScheme::current());
    resize(560, 360);
}

void ReferenceListWindow::addEntry(const QString &text, const QVariant &key)
{
    auto *item = new QListWidgetItem(text, m_list1);
    item->setData(KeyRole, key);
}

void ReferenceListWindow::showEntry(QListWidgetItem *item)
{
    // Cleared first, so a null item (no current entry) or a failing textFor() leaves the box
    // empty, not showing the entry before.
    m_txtDescription->clear();
    if (!item)
        return;
    QString text;
    // The text is set only when ErrorBoundary::run reports success; textFor() is the subclass's
    // lookup.
    if (ErrorBoundary::run(this, [&] { text = textFor(item->data(KeyRole)); }))
        m_txtDescription->setPlainText(text);
}
