// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/ColorDialog.h"

#include <QColorDialog>
#include <QQueue>

namespace {

// Shared by every call: queued answers taken first in, first out, a log of each call, and the
// test-mode flag.
struct Script {
    QQueue<std::optional<QColor>> colors;
    QList<ColorDialog::Asked> asked;
    bool testMode = false;
};

Script &script()
{
    static Script instance;
    return instance;
}

} // namespace

std::optional<QColor> ColorDialog::getColor(QWidget *parent, const QColor &initial, const QString &title)
{
    Script &s = script();
    s.asked.append({ initial, title });
    // A queued answer comes before test mode and the real dialog, and a queued nullopt comes back
    // as a cancel.
    if (!s.colors.isEmpty())
        return s.colors.dequeue();
    if (s.testMode) {
        qWarning("ColorDialog: unscripted colour dialog cancelled automatically: %s", qUtf8Printable(title));
        return std::nullopt;
    }
    // QColorDialog reports a cancel as an invalid colour.
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    return chosen.isValid() ? std::optional(chosen) : std::nullopt;
}

void ColorDialog::setNextColor(std::optional<QColor> color)
{
    script().colors.enqueue(color);
}

QList<ColorDialog::Asked> ColorDialog::asked()
{
    return script().asked;
}

void ColorDialog::clearAsked()
{
    script().asked.clear();
    // Queued colours go too, so an answer left over from one test cannot reach the next.
    script().colors.clear();
}

void ColorDialog::setTestMode(bool on)
{
    script().testMode = on;
}
