// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/ColorWindow.h"

#include "appearance/NamedSchemes.h"
#include "appearance/SchemeRule.h"
#include "platform/widgets/ColorDialog.h"
#include "platform/widgets/ErrorBoundary.h"
#include "platform/widgets/TitleRoom.h"
#include "store/DBLib.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// A button that picks one field of the scheme, and the preview beside it.
struct ColorField {
    const char *button;
    const char *caption;
    const char *preview;
    // This points at the scheme field the row edits; previews() and showPreviews() go through it,
    // so a preview and its field stay paired by index.
    quint32 ColorScheme::*member;
};

// The row order here fixes both the grid rows and the slots of m_previews. Captions are marked
// under the ColorWindow context, so tr(field.caption) in the constructor finds their translations.
constexpr std::array<ColorField, 5> kFields { {
    { "cmdBackGround", QT_TRANSLATE_NOOP("ColorWindow", "&Background"), "picBackground", &ColorScheme::Background },
    { "cmdText", QT_TRANSLATE_NOOP("ColorWindow", "&Text"), "picText", &ColorScheme::Text },
    { "cmdTitles", QT_TRANSLATE_NOOP("ColorWindow", "T&itles"), "picTitles", &ColorScheme::Title },
    { "cmdButton", QT_TRANSLATE_NOOP("ColorWindow", "B&uttons"), "picButton", &ColorScheme::Button },
    { "cmdListTextBox", QT_TRANSLATE_NOOP("ColorWindow", "&List/Text Boxes"), "picListTextBox",
        &ColorScheme::TextListBox },
} };

// The color last confirmed in the color dialog during this run; invalid before the first choice.
QColor &lastChosenColor()
{
    // It is function-local static and shared by every ColorWindow in the run, so a color chosen in
    // one dialog is offered first in the next.
    static QColor color;
    return color;
}

QColor previewColor(const QFrame *preview)
{
    // The preview's fill is its palette's Window role, which setPreviewColor sets.
    return preview->palette().color(QPalette::Window);
}

void setPreviewColor(QFrame *preview, const QColor &color)
{
    // Only the fill is the preview's own; the scheme of the window leaves it alone.
    QPalette palette;
    palette.setColor(QPalette::Window, color);
    preview->setPalette(palette);
}

QPushButton *addButton(QWidget *window, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, window);
    // Object names are plain ASCII literals, hence the Latin-1 view.
    button->setObjectName(QLatin1StringView(name));
    return button;
}

} // namespace

ColorWindow::ColorWindow(DBLib &db, QWidget *parent)
    : QDialog(parent)
    , m_db(db)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(tr("Color Scheme"));
    setModal(true);

    auto *colors = new QGridLayout;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const ColorField &field = kFields[i];
        QPushButton *button = addButton(this, field.button, tr(field.caption));
        auto *preview = new QFrame(this);
        preview->setObjectName(QLatin1StringView(field.preview));
        preview->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Without auto fill the frame would not paint its palette's Window color and the preview
        // would show nothing.
        preview->setAutoFillBackground(true);
        preview->setFixedWidth(64);
        // i is both the grid row and the index previews() and showPreviews() use to find this
        // row's field.
        m_previews[i] = preview;
        // The lambda captures the frame itself, so pickColor updates exactly this row's preview.
        connect(button, &QPushButton::clicked, this, [this, preview] { pickColor(preview); });
        colors->addWidget(button, int(i), 0);
        colors->addWidget(preview, int(i), 1);
    }

    QPushButton *reset = addButton(this, "CommandResetToDefault", tr("&Reset To Default"));
    connect(reset, &QPushButton::clicked, this, &ColorWindow::resetToDefault);

    m_schemes = new QComboBox(this);
    m_schemes->setObjectName(QStringLiteral("ComboColorSchemes"));
    m_schemes->setAccessibleName(tr("Color scheme"));
    // While fillSchemeList leaves the current index at -1, the combo shows this prompt.
    m_schemes->setPlaceholderText(tr("Select Color Scheme"));
    // activated is emitted only for the user's choice, not for setCurrentIndex in fillSchemeList,
    // so refilling the list never loads a scheme.
    connect(m_schemes, &QComboBox::activated, this, &ColorWindow::loadNamedScheme);

    m_schemeName = new QLineEdit(this);
    m_schemeName->setObjectName(QStringLiteral("txtSchemeName"));
    m_schemeName->setAccessibleName(tr("Scheme name"));
    m_schemeName->setPlaceholderText(tr("Scheme name"));
    // The filter makes Enter in this box save the scheme; see eventFilter.
    m_schemeName->installEventFilter(this);
    QPushButton *save = addButton(this, "cmdSaveScheme", tr("&Save Scheme"));
    connect(save, &QPushButton::clicked, this, &ColorWindow::saveNamedScheme);
    auto *saving = new QHBoxLayout;
    saving->addWidget(m_schemeName, 1);
    saving->addWidget(save);

    QPushButton *ok = addButton(this, "cmdOK", tr("OK"));
    // As the default button, OK would also take Enter pressed in the name box unless the filter
    // consumes it.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ColorWindow::applyAndClose);
    QPushButton *cancel = addButton(this, "cmdCancel", tr("&Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(ok);
    closing->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(colors);
    layout->addWidget(reset);
    layout->addWidget(m_schemes);
    layout->addLayout(saving);
    layout->addSpacing(8);
    layout->addLayout(closing);
    // A window of a fixed size is never widened for its title: a strut keeps the title bar whole ("Color Sch…").
    layout->addSpacerItem(new QSpacerItem(TitleRoom::neededWidth(this), 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    // With a fixed size the dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The dialog is painted with the current scheme and its previews start from it. The colors
    // round-trip exactly through toColor and fromColor, so OK without changes writes back the same
    // values.
    applyColorScheme(this, ColorScheme::current());
    showPreviews(ColorScheme::current());
    fillSchemeList(QString());
}

ColorScheme ColorWindow::previews() const
{
    ColorScheme scheme;
    // Each preview's fill is read back into its field; fromColor drops alpha, which is why
    // pickColor strips it before showing the color.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        scheme.*kFields[i].member = ColorScheme::fromColor(previewColor(m_previews[i]));
    return scheme;
}

void ColorWindow::forgetChosenColor()
{
    // An invalid color makes pickColor fall back to the preview's own color.
    lastChosenColor() = QColor();
}

void ColorWindow::showPreviews(const ColorScheme &scheme)
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        setPreviewColor(m_previews[i], ColorScheme::toColor(scheme.*kFields[i].member));
}

void ColorWindow::pickColor(QFrame *preview)
{
    // The last chosen color wins over the preview's. Opening another field's dialog and confirming
    // therefore copies that color across.
    const QColor initial = lastChosenColor().isValid() ? lastChosenColor() : previewColor(preview);
    const std::optional<QColor> chosen = ColorDialog::getColor(this, initial);
    // If the dialog is cancelled, the preview and the remembered color stay as they were.
    if (!chosen)
        return;
    // Kept as the settings will store it: plain red, green and blue.
    const QColor color = ColorScheme::toColor(ColorScheme::fromColor(*chosen));
    lastChosenColor() = color;
    setPreviewColor(preview, color);
}

void ColorWindow::resetToDefault()
{
    // Only the previews change; the settings and the current scheme wait for OK. Default is built
    // from the application palette as it is at this moment.
    showPreviews(ColorScheme::defaultScheme(QApplication::palette()));
}

void ColorWindow::loadNamedScheme(int index)
{
    const QString name = m_schemes->itemText(index);
    ErrorBoundary::run(this, [&] {
        // A name that load() finds nothing for leaves the previews and the name box as they were.
        if (const std::optional<ColorScheme> scheme = NamedSchemes::load(m_db, name, QApplication::palette())) {
            showPreviews(*scheme);
            // The name box takes the loaded name, so Save Scheme replaces that scheme unless the
            // user renames it first.
            m_schemeName->setText(name);
        }
    });
}

void ColorWindow::saveNamedScheme()
{
    // Surrounding blanks are trimmed, so " Dark " saves as "Dark"; a name that is empty after
    // trimming saves nothing.
    const QString name = m_schemeName->text().trimmed();
    if (name.isEmpty())
        return;
    // The list is refilled only when run returns true, and it then shows the saved name as chosen.
    if (ErrorBoundary::run(this, [&] { NamedSchemes::save(m_db, name, previews()); }))
        fillSchemeList(name);
}

// Lists every named scheme and shows the given one as chosen (none: the prompt shows).
void ColorWindow::fillSchemeList(const QString &selected)
{
    // The combo is cleared first, so names from an earlier fill do not pile up.
    m_schemes->clear();
    // Without the saved ones the built-in schemes are still offered.
    QStringList names = NamedSchemes::builtInNames();
    // Only a completed call to names() replaces the built-in list assigned above.
    ErrorBoundary::run(this, [&] { names = NamedSchemes::names(m_db); });
    m_schemes->addItems(names);
    // MatchFixedString compares without case: a scheme saved as "dark" is listed as the built-in
    // "Dark" by names(), and findText still finds it. A name not found gives -1, which leaves the
    // prompt.
    m_schemes->setCurrentIndex(selected.isEmpty() ? -1 : m_schemes->findText(selected, Qt::MatchFixedString));
}

void ColorWindow::applyAndClose()
{
    // Settings come first, then the shared current scheme, then the open windows, then the signal.
    // Anything reacting to schemeApplied already finds the new scheme in both current() and the
    // settings.
    const ColorScheme scheme = previews();
    scheme.writeToSettings();
    ColorScheme::current() = scheme;
    applyColorSchemeToOpenWindows(scheme);
    emit schemeApplied(scheme);
    accept();
}

// Enter in the name box saves the scheme instead of pressing OK.
bool ColorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the name box are taken here; every other event goes on to QDialog's own
    // filter.
    if (watched == m_schemeName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // This covers both the main Return key and the keypad Enter key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            saveNamedScheme();
            // Accepted as well as filtered, or the key travels on to the dialog and presses OK.
            event->accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
