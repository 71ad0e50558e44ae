// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// frmConversionCalc: converts a quantity between 22 bar and kitchen measures. The result follows as the quantity
// is typed and the units are chosen; Convert also tells when the quantity is not a number.
class ConversionWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ConversionWindow(QWidget *parent = nullptr);

    // What cmdConvert does.
    void convert();

private:
    void buildControls();
    // Shows the result of a quantity that reads as a number; leaves the result empty otherwise.
    void convertQuietly();

    QLineEdit *m_txtIn;
    QComboBox *m_cmbIn;
    QLineEdit *m_txtOut;
    QComboBox *m_cmbOut;
};
