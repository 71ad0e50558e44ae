// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QTableWidget;

// frmMeasurement, the "Measurement Chart": common bar measures and bottle sizes in ounces and in metric units. A
// fixed table; the window does not block the main window.
class MeasurementWindow : public QDialog
{
    Q_OBJECT

public:
    explicit MeasurementWindow(QWidget *parent = nullptr);

    // Brings the parent's chart forward, or opens one.
    static MeasurementWindow *open(QWidget *parent);

    QTableWidget *grid() const { return m_grid; }

private:
    QTableWidget *m_grid;
};
