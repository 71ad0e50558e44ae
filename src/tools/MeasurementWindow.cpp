// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/MeasurementWindow.h"

#include "appearance/ColorScheme.h"
#include "appearance/SchemeRule.h"
#include "appearance/WindowParts.h"
#include "windows/WindowKit.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each field points to a UTF-16 literal in the table below and is turned into a QString when the
// grid is filled.
struct Measure {
    const char16_t *name;
    const char16_t *standard;
    const char16_t *metric;
};

// The chart's own sizes, written as bartenders write them; the conversion calculator keeps its own factors.
constexpr Measure kMeasures[] = {
    { u"Dash", u"1/32 oz", u".9 ml" },
    { u"Teaspoon", u"1/8 oz", u"3.7 ml" },
    { u"Tablespoon", u"3/8 oz", u"11.1 ml" },
    { u"Pony", u"1 oz", u"29.5 ml" },
    { u"Wineglass", u"1.7 oz", u"50 ml" },
    { u"Split", u"2 oz", u"59.2 ml" },
    { u"Miniature", u"4 oz", u"119 ml" },
    { u"Quarter cup", u"2 oz", u"59.2 ml" },
    { u"Half cup", u"4 oz", u"119 ml" },
    { u"One cup", u"8 oz", u"257 ml" },
    { u"Half pint", u"8 oz", u"257 ml" },
    { u"Scoop", u"6.8 oz", u"200 ml" },
    { u"Tenth", u"12.7 oz", u"375 ml" },
    { u"Pint", u"16.9 oz", u"500 ml" },
    { u"Fifth", u"25.4 oz", u"750 ml" },
    { u"Quart", u"33.8 oz", u"1 liter" },
    { u"Imperial Quart", u"38.4 oz", u"1.137 liter" },
    { u"Magnum", u"50.7 oz", u"1.5 liter" },
    { u"Half gallon", u"59.2 oz", u"1.75 liter" },
    { u"Double Magnum", u"101.4 oz", u"3.1 liter" },
    { u"Gallon", u"128 oz", u"3.789 liter" },
};

// The width of the name column, worked out at compile time.
constexpr int kNameColumnWidth = Twips::toPixelsAt96Dpi(2000);

} // namespace

MeasurementWindow::MeasurementWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMeasurement"));
    setWindowTitle(tr("Measurement Chart"));
    setModal(false);

    // The header row stays in place above the measures.
    m_grid = new QTableWidget(int(std::size(kMeasures)), 3, this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setAccessibleName(tr("Measurement sizes"));
    // The name column has an empty header; only the two sizes carry a heading.
    m_grid->setHorizontalHeaderLabels({ QString(), tr("Standard"), tr("Metric") });
    m_grid->verticalHeader()->hide();
    // A chart to read: no editing, no selection and no keyboard focus on the cells.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    // Counts the rows as the table is walked, so each measure fills the row of its own position.
    int row = 0;
    for (const Measure &measure : kMeasures) {
        const QString cells[] = { QString::fromUtf16(measure.name), QString::fromUtf16(measure.standard),
            QString::fromUtf16(measure.metric) };
        for (int column = 0; column < 3; ++column)
            m_grid->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    m_grid->setColumnWidth(0, kNameColumnWidth);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    applyColorScheme(this, ColorScheme::current());
    // Sized to show the whole table: the name column plus two columns of default width plus 48 for
    // margins; the height is one row more than there are measures, for the header, plus 40. With
    // rows 30 high, for example, the 21 measures give 30 x 22 + 40 = 700.
    resize(kNameColumnWidth + 2 * m_grid->horizontalHeader()->defaultSectionSize() + 48,
        m_grid->verticalHeader()->defaultSectionSize() * (int(std::size(kMeasures)) + 1) + 40);
}

MeasurementWindow *MeasurementWindow::open(QWidget *parent)
{
    return WindowKit::showOne<MeasurementWindow>(parent, [parent] { return new MeasurementWindow(parent); });
}
