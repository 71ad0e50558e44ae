// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/ColorScheme.h"
#include "appearance/ColorWindow.h"
#include "appearance/NamedSchemes.h"
#include "appearance/SchemeRule.h"
#include "common/GuiTestSupport.h"
#include "common/StoreFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Field = quint32 ColorScheme::*;

// Packs the channels the way the settings store them, as 0x00BBGGRR. For example, bgr(0x00, 0x80,
// 0x00) is 0x8000, which is 32768.
constexpr quint32 bgr(quint32 red, quint32 green, quint32 blue)
{
    return red | (green << 8) | (blue << 16);
}

// Five distinct colors, none of them a default.
constexpr ColorScheme kStarting { { .Background = bgr(0x20, 0x40, 0x60),
    .Text = bgr(0xF0, 0xF0, 0xE0),
    .Title = bgr(0xFF, 0xC0, 0x00),
    .Button = bgr(0x30, 0x30, 0x90),
    .TextListBox = bgr(0x10, 0x10, 0x10) } };

// Setting keys in the order writeTo emits them; settingsAreWrittenInOrder checks this order.
const QStringList kSettingNames = { u"Background"_s, u"Text"_s, u"Title"_s, u"Button"_s, u"TextListBox"_s };

QStringList storedSettings()
{
    QStringList values;
    for (const QString &name : kSettingNames)
        values << GuiTestEnvironment::setting(name);
    return values;
}

// The names are ignored, so comparing with storedSettings() depends on writeTo emitting in
// kSettingNames order.
QStringList asSettings(const ColorScheme &scheme)
{
    QStringList values;
    scheme.writeTo([&](const QString &, const QString &value) { values << value; });
    return values;
}

} // namespace

// Registers the member pointer type so it can be used as a QTest data column in
// eachButtonPicksItsColor.
Q_DECLARE_METATYPE(Field)

class TestColorScheme : public QObject
{
    Q_OBJECT

private slots:
    // The reset comes first so it cannot wipe what follows. The remembered dialog color is
    // cleared, because it otherwise lasts for the whole run. kStarting is then both stored and
    // made current, so each test can tell a saved or applied change from the starting state. Each
    // test also gets a fresh store.
    void init()
    {
        GuiTestEnvironment::reset();
        ColorWindow::forgetChosenColor();
        kStarting.writeToSettings();
        ColorScheme::current() = kStarting;
        m_store = std::make_unique<StoreFixture>();
    }

    // The window is destroyed before the store whose database it was given.
    void cleanup()
    {
        m_window.reset();
        m_store.reset();
    }

    void windowShowsTheCurrentSchemeWithItsControls()
    {
        openWindow();
        QCOMPARE(m_window->objectName(), u"frmColor"_s);
        QCOMPARE(m_window->windowTitle(), u"Color Scheme"_s);
        QVERIFY(m_window->isModal());
        const QList<std::pair<QString, QString>> buttons = { { u"cmdBackGround"_s, u"&Background"_s },
            { u"cmdText"_s, u"&Text"_s }, { u"cmdTitles"_s, u"T&itles"_s }, { u"cmdButton"_s, u"B&uttons"_s },
            { u"cmdListTextBox"_s, u"&List/Text Boxes"_s }, { u"CommandResetToDefault"_s, u"&Reset To Default"_s },
            { u"cmdOK"_s, u"OK"_s }, { u"cmdCancel"_s, u"&Cancel"_s } };
        for (const auto &[name, caption] : buttons) {
            QPushButton *shown = button(name);
            QCOMPARE(shown->text(), caption);
            // Every button, OK and Cancel included, is painted in the scheme's button color.
            QCOMPARE(shown->palette().color(QPalette::Button), ColorScheme::toColor(kStarting.Button));
        }
        for (const char *preview : { "picBackground", "picText", "picTitles", "picButton", "picListTextBox" })
            QVERIFY2(m_window->findChild<QFrame *>(QLatin1StringView(preview)), preview);
        QCOMPARE(m_window->previews(), kStarting);
        QCOMPARE(m_window->palette().color(QPalette::Window), ColorScheme::toColor(kStarting.Background));

        QComboBox *schemes = combo();
        // No scheme is selected at first, so the combo box shows its placeholder, while "Default"
        // is the first entry.
        QCOMPARE(schemes->currentIndex(), -1);
        QCOMPARE(schemes->placeholderText(), u"Select Color Scheme"_s);
        QCOMPARE(schemes->itemText(0), u"Default"_s);
    }

    void eachButtonPicksItsColor_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<Field>("field");
        // Each row pairs a button with the ColorScheme member it edits, so one test body covers
        // all five.
        QTest::newRow("background") << u"cmdBackGround"_s << Field(&ColorScheme::Background);
        QTest::newRow("text") << u"cmdText"_s << Field(&ColorScheme::Text);
        QTest::newRow("titles") << u"cmdTitles"_s << Field(&ColorScheme::Title);
        QTest::newRow("buttons") << u"cmdButton"_s << Field(&ColorScheme::Button);
        QTest::newRow("list and text boxes") << u"cmdListTextBox"_s << Field(&ColorScheme::TextListBox);
    }

    // A confirmed color changes that preview alone; a cancelled dialog changes nothing.
    void eachButtonPicksItsColor()
    {
        QFETCH(QString, buttonName);
        QFETCH(Field, field);
        openWindow();
        // Scripts the fake color dialog's answer; std::nullopt below stands for the user
        // cancelling it.
        ColorDialog::setNextColor(QColor(0x12, 0x34, 0x56));
        button(buttonName)->click();
        ColorScheme expected = kStarting;
        // Only the field behind the pressed button may change; the other four keep kStarting's
        // values.
        expected.*field = bgr(0x12, 0x34, 0x56);
        QCOMPARE(m_window->previews(), expected);

        ColorDialog::setNextColor(std::nullopt);
        button(buttonName)->click();
        QCOMPARE(m_window->previews(), expected);
        // asked() records every dialog opening, the cancelled one included.
        QCOMPARE(ColorDialog::asked().size(), 2);
    }

    void colorDialogStartsFromTheLastChosenColor()
    {
        openWindow();
        ColorDialog::setNextColor(std::nullopt);
        button(u"cmdTitles"_s)->click(); // nothing chosen yet
        // With nothing chosen yet this run, the dialog starts from the field's current color.
        QCOMPARE(ColorDialog::asked().constLast().initial, ColorScheme::toColor(kStarting.Title));

        ColorDialog::setNextColor(QColor(Qt::red));
        button(u"cmdBackGround"_s)->click();
        ColorDialog::setNextColor(std::nullopt);
        button(u"cmdText"_s)->click();
        // A chosen color becomes the starting color for any field's next dialog, and a cancelled
        // dialog does not clear it.
        QCOMPARE(ColorDialog::asked().constLast().initial, QColor(Qt::red));

        // The color is remembered for the run, not for the window.
        m_window = std::make_unique<ColorWindow>(*m_store->db);
        ColorDialog::setNextColor(std::nullopt);
        button(u"cmdListTextBox"_s)->click();
        // A new window still starts from red, so the color outlives the window; only init's
        // forgetChosenColor clears it.
        QCOMPARE(ColorDialog::asked().constLast().initial, QColor(Qt::red));
    }

    void cancelChangesNothing()
    {
        openWindow();
        bool applied = false;
        connect(m_window.get(), &ColorWindow::schemeApplied, this, [&] { applied = true; });
        ColorDialog::setNextColor(QColor(Qt::green));
        button(u"cmdText"_s)->click();
        button(u"CommandResetToDefault"_s)->click();
        // Both a picked color and Reset To Default have changed the previews before Cancel is
        // pressed.
        QVERIFY(m_window->previews() != kStarting);

        button(u"cmdCancel"_s)->click();
        QCOMPARE(m_window->result(), int(QDialog::Rejected));
        QVERIFY(!applied);
        QCOMPARE(ColorScheme::current(), kStarting);
        // Cancel leaves the current scheme and all five stored settings as they were.
        QCOMPARE(storedSettings(), asSettings(kStarting));
    }

    void okSavesAndAppliesThePreviews()
    {
        openWindow();
        std::optional<ColorScheme> applied;
        connect(m_window.get(), &ColorWindow::schemeApplied, this, [&](const ColorScheme &scheme) {
            applied = scheme;
            // Inside the handler the scheme is already current, so windows reacting to
            // schemeApplied repaint with the new colors.
            QCOMPARE(ColorScheme::current(), scheme); // already current when the windows hear of it
        });
        ColorDialog::setNextColor(QColor(0x00, 0x80, 0x00));
        button(u"cmdBackGround"_s)->click();
        ColorDialog::setNextColor(QColor(0xFF, 0xFF, 0x00));
        button(u"cmdTitles"_s)->click();
        ColorScheme expected = kStarting;
        expected.Background = bgr(0x00, 0x80, 0x00);
        expected.Title = bgr(0xFF, 0xFF, 0x00);

        button(u"cmdOK"_s)->click();
        QCOMPARE(m_window->result(), int(QDialog::Accepted));
        QCOMPARE(applied, std::optional(expected));
        QCOMPARE(ColorScheme::current(), expected);
        // These are the bgr values as decimals. The new background 0x008000 is 32768; kStarting's
        // text 0xE0F0F0 is 14741744; the new title 0x00FFFF is 65535; kStarting's buttons 0x903030
        // is 9449520; its boxes 0x101010 is 1052688.
        QCOMPARE(storedSettings(), (QStringList { u"32768"_s, u"14741744"_s, u"65535"_s, u"9449520"_s, u"1052688"_s }));
        QCOMPARE(ColorScheme::readFromSettings(), expected);

        // The next window to open shows the new colors.
        m_window = std::make_unique<ColorWindow>(*m_store->db);
        QCOMPARE(m_window->previews(), expected);
        QCOMPARE(m_window->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x00));
    }

    void settingsAreWrittenInOrder()
    {
        QList<std::pair<QString, QString>> written;
        ColorScheme::defaultScheme(QApplication::palette()).writeTo([&](const QString &name, const QString &value) {
            written.append({ name, value });
        });
        QCOMPARE(written.size(), 5);
        for (qsizetype i = 0; i < written.size(); ++i)
            QCOMPARE(written[i].first, kSettingNames[i]);
        // The default title is stored as 8388608, which is 0x800000, or bgr(0x00, 0x00, 0x80).
        QCOMPARE(written[2].second, u"8388608"_s);
    }

    void resetToDefaultStoresTheSystemColors()
    {
        const QPalette original = QApplication::palette();
        QPalette system = original;
        // A known system palette lets the reset's values be predicted. Button feeds both
        // background and buttons, WindowText feeds text, and Base feeds the boxes.
        system.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
        system.setColor(QPalette::WindowText, QColor(0x01, 0x02, 0x03));
        system.setColor(QPalette::Base, QColor(0xFE, 0xFD, 0xFC));
        QApplication::setPalette(system);

        openWindow();
        button(u"CommandResetToDefault"_s)->click();
        button(u"cmdOK"_s)->click();
        // The original palette is restored before comparing, so a failed comparison cannot leave
        // the changed palette for later tests.
        QApplication::setPalette(original);

        const QString buttonFace = QString::number(bgr(0xD4, 0xD0, 0xC8));
        // The title keeps the fixed 8388608 rather than taking a palette color.
        QCOMPARE(storedSettings(),
            (QStringList { buttonFace, QString::number(bgr(0x01, 0x02, 0x03)), u"8388608"_s, buttonFace,
                QString::number(bgr(0xFE, 0xFD, 0xFC)) }));
    }

    void namedSchemesAreSavedListedAndLoaded()
    {
        openWindow();
        ColorDialog::setNextColor(QColor(0xAA, 0x55, 0x00));
        button(u"cmdButton"_s)->click();
        const ColorScheme sunset = m_window->previews();

        auto *name = m_window->findChild<QLineEdit *>(u"txtSchemeName"_s);
        name->setText(u"   "_s);
        button(u"cmdSaveScheme"_s)->click();
        // A name made only of spaces saves nothing.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Schemes"), 0);

        // Enter in the name box saves, and does not press OK.
        m_window->show();
        // Waiting until the window is exposed lets the Return key reach the name box.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        name->setText(u" Sunset "_s);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(m_window->isVisible());
        QCOMPARE(ColorScheme::current(), kStarting);
        // The four built-in schemes come first, then the saved name trimmed of its spaces.
        QCOMPARE(
            listed(), (QStringList { u"Default"_s, u"Olive Green"_s, u"Dark"_s, u"High Contrast"_s, u"Sunset"_s }));
        QCOMPARE(combo()->currentText(), u"Sunset"_s);
        // Loading by name ignores letter case.
        QCOMPARE(NamedSchemes::load(*m_store->db, u"SUNSET"_s, QApplication::palette()), std::optional(sunset));

        // Another window loads it by choice from the list, and OK makes it current.
        m_window = std::make_unique<ColorWindow>(*m_store->db);
        // A new window starts from the current scheme, not from the last one saved.
        QCOMPARE(m_window->previews(), kStarting);
        choose(u"Sunset"_s);
        QCOMPARE(m_window->previews(), sunset);
        choose(u"Dark"_s);
        QCOMPARE(m_window->previews(), *NamedSchemes::builtIn(u"Dark"_s, QApplication::palette()));
        button(u"cmdOK"_s)->click();
        QCOMPARE(ColorScheme::current(), *NamedSchemes::builtIn(u"Dark"_s, QApplication::palette()));
    }

    void savedSchemeTakesTheBuiltInsPlace()
    {
        DBLib &db = *m_store->db;
        NamedSchemes::save(db, u"Apricot"_s, kStarting);
        NamedSchemes::save(db, u"dark"_s, kStarting);
        // A saved "dark" keeps "Dark" listed once, in the built-in's place, while "Apricot"
        // follows the built-ins.
        QCOMPARE(NamedSchemes::names(db),
            (QStringList { u"Default"_s, u"Olive Green"_s, u"Dark"_s, u"High Contrast"_s, u"Apricot"_s }));
        QCOMPARE(NamedSchemes::load(db, u"Dark"_s, QApplication::palette()), std::optional(kStarting));
        // An unknown name gives std::nullopt rather than a default scheme.
        QCOMPARE(NamedSchemes::load(db, u"Nowhere"_s, QApplication::palette()), std::nullopt);

        ColorScheme changed = kStarting;
        changed.Title = bgr(1, 2, 3);
        NamedSchemes::save(db, u"APRICOT"_s, changed);
        // Saving under "APRICOT" updates the existing row instead of adding one, leaving the
        // "Apricot" and "dark" rows.
        QCOMPARE(m_store->scalar("SELECT COUNT(*) FROM Schemes"), 2);
        QCOMPARE(NamedSchemes::load(db, u"Apricot"_s, QApplication::palette()), std::optional(changed));
    }

    void builtInSchemesAreReadable_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : NamedSchemes::builtInNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void builtInSchemesAreReadable()
    {
        QFETCH(QString, name);
        const std::optional<ColorScheme> scheme = NamedSchemes::load(*m_store->db, name, QApplication::palette());
        QVERIFY(scheme);
        // Every text on what it is drawn on, at the guidelines' AA level for text (4.5:1); those below are listed.
        const auto color = [&](quint32 value) { return ColorScheme::toColor(value); };
        const struct {
            const char *pair;
            quint32 text;
            quint32 background;
        } pairs[] = { { "text on the window", scheme->Text, scheme->Background },
            { "text in lists and boxes", scheme->Text, scheme->TextListBox },
            { "text on buttons", scheme->Text, scheme->Button },
            { "titles on the window", scheme->Title, scheme->Background } };
        QStringList below;
        for (const auto &[pair, text, background] : pairs) {
            // Pairs below 4.5:1 are collected with their ratio to two decimals, so one failure
            // names them all.
            const double ratio = contrastRatio(color(text), color(background));
            if (ratio < 4.5)
                below << u"%1 %2:1"_s.arg(QLatin1StringView(pair)).arg(ratio, 0, 'f', 2);
        }
        // Focus and the chosen item stand out from the window and the lists (3:1, the guidelines' rule for what
        // marks focus), and their text reads on them.
        QWidget window;
        // The highlight colors are not part of the scheme; they come from the palette that
        // applyColorScheme builds, so they are read back from a window.
        applyColorScheme(&window, *scheme);
        const QPalette palette = window.palette();
        const QColor focus = palette.color(QPalette::Highlight);
        for (const auto &[pair, ratio] :
            { std::pair { "focus on the window", contrastRatio(focus, palette.color(QPalette::Window)) },
                { "focus in lists", contrastRatio(focus, palette.color(QPalette::Base)) },
                { "chosen text", contrastRatio(palette.color(QPalette::HighlightedText), focus) } }) {
            if (ratio < 3.0)
                below << u"%1 %2:1"_s.arg(QLatin1StringView(pair)).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(below.isEmpty(), qPrintable(below.join(u"; "_s)));
        // The built-in "Default" must match the scheme derived from the application palette.
        if (name == u"Default")
            QCOMPARE(*scheme, ColorScheme::defaultScheme(QApplication::palette()));
    }

    void contrastFollowsTheGuidelines()
    {
        // The ratio is symmetric, and it runs from 1 for equal colors to 21 for black against
        // white.
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(contrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
        QVERIFY(qAbs(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) - 4.54) < 0.01);
    }

    void schemeRuleReachesChildControls()
    {
        QWidget window;
        auto *group = new QWidget(&window);
        auto *layout = new QVBoxLayout(group);
        auto *caption = new QLabel(u"Ingredients"_s);
        // Marked as a caption, this label takes the title color, while the plain label below takes
        // the text color.
        markAsCaption(caption);
        auto *plain = new QLabel(u"Glass"_s);
        auto *search = new QLineEdit;
        auto *list = new QListView;
        auto *command = new QPushButton(u"Go"_s);
        for (QWidget *control : std::initializer_list<QWidget *> { caption, plain, search, list, command })
            layout->addWidget(control);
        QPixmap icon(16, 16);
        icon.fill(Qt::magenta);
        // A recognizable application icon is set so the window can be checked to still have an
        // icon after the scheme is applied.
        QApplication::setWindowIcon(QIcon(icon));

        applyColorScheme(&window, kStarting);
        const auto color = [](quint32 value) { return ColorScheme::toColor(value); };
        QCOMPARE(window.palette().color(QPalette::Window), color(kStarting.Background));
        QCOMPARE(plain->palette().color(QPalette::WindowText), color(kStarting.Text));
        QCOMPARE(caption->palette().color(QPalette::WindowText), color(kStarting.Title));
        QCOMPARE(caption->palette().color(QPalette::Window), color(kStarting.Background));
        for (QWidget *box : std::initializer_list<QWidget *> { search, list }) {
            QCOMPARE(box->palette().color(QPalette::Base), color(kStarting.TextListBox));
            QCOMPARE(box->palette().color(QPalette::Text), color(kStarting.Text));
        }
        QCOMPARE(command->palette().color(QPalette::Button), color(kStarting.Button));
        QCOMPARE(command->palette().color(QPalette::ButtonText), color(kStarting.Text));
        QVERIFY(!window.windowIcon().isNull());

        // Controls added later follow, and applying another scheme recolors everything.
        auto *late = new QLineEdit(group);
        ColorScheme other = kStarting;
        other.TextListBox = bgr(0x50, 0x00, 0x00);
        other.Title = bgr(0x00, 0xFF, 0xFF);
        applyColorScheme(&window, other);
        QCOMPARE(late->palette().color(QPalette::Base), color(other.TextListBox));
        QCOMPARE(search->palette().color(QPalette::Base), color(other.TextListBox));
        QCOMPARE(caption->palette().color(QPalette::WindowText), color(other.Title));
    }

    // Menus and the lists of drop-down boxes open as windows of their own; the dark scheme reaches them too.
    void schemeReachesMenusAndDropDownLists()
    {
        QMainWindow window;
        QMenu *menu = window.menuBar()->addMenu(u"&Edit"_s);
        menu->addAction(u"Add Drink"_s);
        auto *combo = new QComboBox(&window);
        combo->addItems({ u"Default"_s, u"Dark"_s });
        window.setCentralWidget(combo);
        const ColorScheme dark = *NamedSchemes::builtIn(u"Dark"_s, QApplication::palette());
        applyColorScheme(&window, dark);

        const QColor background = ColorScheme::toColor(dark.Background);
        const QColor text = ColorScheme::toColor(dark.Text);
        for (QWidget *surface : std::initializer_list<QWidget *> { window.menuBar(), menu }) {
            QCOMPARE(surface->palette().color(QPalette::Window), background);
            QCOMPARE(surface->palette().color(QPalette::WindowText), text);
        }
        QCOMPARE(combo->view()->palette().color(QPalette::Base), ColorScheme::toColor(dark.TextListBox));
        QVERIFY(contrastRatio(
                    combo->view()->palette().color(QPalette::Text), combo->view()->palette().color(QPalette::Base))
            >= 3.0);
        // view()->window() is the popup's own top-level container, which must also get the
        // background color.
        QCOMPARE(combo->view()->window()->palette().color(QPalette::Window), background);
    }

    void unreadableTextFallsBackToBlackOrWhite_data()
    {
        QTest::addColumn<quint32>("text");
        QTest::addColumn<quint32>("button");
        QTest::addColumn<quint32>("listBackground");
        QTest::addColumn<QColor>("buttonText");
        QTest::addColumn<QColor>("listText");
        // Gray text on a light gray button is replaced by black, but it stays as it is on the
        // black boxes.
        QTest::newRow("gray on light gray button")
            << bgr(0xA0, 0xA0, 0xA0) << bgr(0xC0, 0xC0, 0xC0) << bgr(0x00, 0x00, 0x00) << QColor(Qt::black)
            << QColor(0xA0, 0xA0, 0xA0);
        // Dark text stays as it is on the white button, but on the near-black boxes it becomes
        // white.
        QTest::newRow("dark text on dark boxes")
            << bgr(0x20, 0x20, 0x40) << bgr(0xFF, 0xFF, 0xFF) << bgr(0x10, 0x10, 0x10) << QColor(0x20, 0x20, 0x40)
            << QColor(Qt::white);
        // When the text color equals both surfaces, both fall back to white.
        QTest::newRow("text the same as both") << bgr(0x33, 0x66, 0x99) << bgr(0x33, 0x66, 0x99)
                                               << bgr(0x33, 0x66, 0x99) << QColor(Qt::white) << QColor(Qt::white);
    }

    void unreadableTextFallsBackToBlackOrWhite()
    {
        QFETCH(quint32, text);
        QFETCH(quint32, button);
        QFETCH(quint32, listBackground);
        QFETCH(QColor, buttonText);
        QFETCH(QColor, listText);
        QWidget window;
        auto *command = new QPushButton(u"Go"_s, &window);
        auto *search = new QLineEdit(&window);
        auto *label = new QLabel(u"Glass"_s, &window);
        ColorScheme scheme = kStarting;
        scheme.Text = text;
        scheme.Button = button;
        scheme.TextListBox = listBackground;
        applyColorScheme(&window, scheme);
        QCOMPARE(command->palette().color(QPalette::ButtonText), buttonText);
        QCOMPARE(search->palette().color(QPalette::Text), listText);
        // Only button and box text fall back; a label on the background keeps the scheme's text
        // color.
        QCOMPARE(label->palette().color(QPalette::WindowText), ColorScheme::toColor(text)); // on the background
    }

private:
    void openWindow() { m_window = std::make_unique<ColorWindow>(*m_store->db); }

    QPushButton *button(const QString &name) const
    {
        // qFatal is used because QVERIFY expands to a bare return, which cannot compile in a
        // function that returns a pointer. A missing button therefore stops the whole run.
        auto *found = m_window->findChild<QPushButton *>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }

    QComboBox *combo() const { return m_window->findChild<QComboBox *>(u"ComboColorSchemes"_s); }

    QStringList listed() const
    {
        QStringList names;
        for (int row = 0; row < combo()->count(); ++row)
            names << combo()->itemText(row);
        return names;
    }

    void choose(const QString &name)
    {
        const int row = combo()->findText(name);
        QVERIFY2(row >= 0, qPrintable(name));
        combo()->setCurrentIndex(row);
        // setCurrentIndex does not emit activated, which Qt reserves for user choices, so the
        // signal is emitted by hand to mimic picking the entry.
        emit combo()->activated(row);
    }

    GuiTestEnvironment m_environment;
    std::unique_ptr<StoreFixture> m_store;
    std::unique_ptr<ColorWindow> m_window;
};

QTEST_MAIN(TestColorScheme)
#include "tst_colorscheme.moc"
