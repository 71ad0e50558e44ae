// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/ConversionWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "platform/widgets/MessageBox.h"
#include "tools/ConversionTable.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ConversionTable::Quantity;

ConversionWindow::ConversionWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmConversionCalc"));
    setWindowTitle(tr("Conversion Calculator"));
    buildControls();
    applyColorScheme(this, ColorScheme::current());
    // Must follow buildControls, which creates the boxes this reads, so that the starting 750
    // Milliliter to Ounce shows its result before anything is typed.
    convertQuietly();
}

void ConversionWindow::buildControls()
{
    const QStringList units = ConversionTable::unitNames();
    // If the shown name is not among the units, indexOf gives -1, which leaves the list with
    // nothing chosen; convertQuietly then keeps the result empty.
    const auto unitList = [this, &units](const char *objectName, const QString &shown) {
        auto *list = new QComboBox(this);
        list->setObjectName(QLatin1StringView(objectName));
        list->addItems(units);
        list->setCurrentIndex(int(units.indexOf(shown)));
        // Lets all the units show in the popup at once, without scrolling.
        list->setMaxVisibleItems(ConversionTable::kUnitCount);
        return list;
    };
    m_txtIn = new QLineEdit(QStringLiteral("750"), this);
    m_txtIn->setObjectName(QStringLiteral("txtIn"));
    m_txtIn->setMaxLength(40);
    m_txtIn->setAccessibleName(tr("Amount to convert"));
    m_cmbIn = unitList("cmbIn", QStringLiteral("Milliliter"));
    auto *label1 = new QLabel(QStringLiteral("="), this);
    label1->setObjectName(QStringLiteral("Label1"));
    m_txtOut = new QLineEdit(this);
    m_txtOut->setObjectName(QStringLiteral("txtOut"));
    m_txtOut->setReadOnly(true);
    m_txtOut->setAccessibleName(tr("Converted amount"));
    m_cmbOut = unitList("cmbOut", QStringLiteral("Ounce"));
    auto *cmdConvert = WindowParts::button("cmdConvert", tr("Convert"), this);
    cmdConvert->setDefault(true);

    // Each edit and each change of unit recomputes, so the result follows the typing; only the
    // button goes through convert(), which can warn.
    connect(m_txtIn, &QLineEdit::textChanged, this, &ConversionWindow::convertQuietly);
    connect(m_cmbIn, &QComboBox::currentIndexChanged, this, &ConversionWindow::convertQuietly);
    connect(m_cmbOut, &QComboBox::currentIndexChanged, this, &ConversionWindow::convertQuietly);
    connect(cmdConvert, &QPushButton::clicked, this, &ConversionWindow::convert);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_txtIn, 1);
    layout->addWidget(m_cmbIn);
    layout->addWidget(label1);
    layout->addWidget(m_txtOut, 1);
    layout->addWidget(m_cmbOut);
    layout->addWidget(cmdConvert);
}

void ConversionWindow::convertQuietly()
{
    const Quantity quantity = ConversionTable::readQuantity(m_txtIn->text());
    // Empty, NotNumeric and Unreadable quantities, and a list with nothing chosen, clear the
    // result, so no stale figure stays beside new input.
    if (quantity.state != Quantity::State::Number || m_cmbIn->currentIndex() < 0 || m_cmbOut->currentIndex() < 0) {
        m_txtOut->clear();
        return;
    }
    m_txtOut->setText(ConversionTable::formatResult(
        ConversionTable::convert(quantity.value, m_cmbIn->currentIndex(), m_cmbOut->currentIndex())));
}

void ConversionWindow::convert()
{
    // Only a non-numeric character warns; Empty and Unreadable fall through to convertQuietly,
    // which clears the result. The box's answer is not read, so Ok and Cancel both clear the
    // quantity.
    if (ConversionTable::readQuantity(m_txtIn->text()).state == Quantity::State::NotNumeric) {
        MessageBox::show(this, tr("Non-numeric character entered"), tr("Invalid Input"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning);
        // Clearing emits textChanged, so convertQuietly empties the result as well.
        m_txtIn->clear();
        m_txtIn->setFocus();
        return;
    }
    convertQuietly();
}
