// SPDX-License-Identifier: GPL-3.0-or-later
#include "appearance/ColorScheme.h"
#include "appearance/PictureList.h"
#include "common/GuiTestSupport.h"
#include "mainwindow/ModifySlideshowWindow.h"
#include "mainwindow/Slideshow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Green fills pictures expected to stay on screen and red fills the fallback filenotfound.jpg, so
// the colour at the label's centre tells which file is shown.
const QColor kCurrentColor = Qt::green;
const QColor kFallbackColor = Qt::red;

// Allows up to 15 per channel because the fallback is saved as JPEG, whose lossy compression
// shifts pure red slightly; alpha is not compared.
bool nearlySameColor(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16
        && std::abs(a.blue() - b.blue()) < 16;
}

} // namespace

// Exercises the picture list file helpers, the Slideshow that shows pictures in a QLabel, and the
// ModifySlideshowWindow editor, all against a fresh temporary data folder per test.
class TestSlideshow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The data folder always contains Images/filenotfound.jpg in red; tests that need no
        // fallback delete it themselves.
        GuiTestEnvironment::reset();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath(u"Images"_s));
        writePicture(u"Images/filenotfound.jpg"_s, kFallbackColor);
        m_label = std::make_unique<QLabel>();
        // The slideshow is built over the label and the data folder, so it draws into m_label and
        // resolves "\Images\" entries against m_dir.
        m_slideshow = std::make_unique<Slideshow>(m_label.get(), m_dir->path());
    }

    void cleanup()
    {
        // The slideshow was handed the label's raw pointer, so it is destroyed first; the folder
        // goes last so files outlive every object reading them.
        m_slideshow.reset();
        m_label.reset();
        m_dir.reset();
    }

    void fieldsAreReadAsStored_data()
    {
        // Rows show the reading rules: both CR LF and LF end a line, blank, empty and
        // whitespace-only fields are dropped, an unquoted comma splits a path in two, quotes keep
        // it whole, and bytes that are not valid UTF-8 are read as Latin-1, so 0xE9 alone and the
        // UTF-8 pair C3 A9 both give é.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("CR LF and LF lines")
            << QByteArray("a.jpg\r\nb.jpg\nc.jpg") << QStringList { u"a.jpg"_s, u"b.jpg"_s, u"c.jpg"_s };
        QTest::newRow("empty lines and fields")
            << QByteArray("\r\n,a.jpg,,\r\n\r\n  \r\n") << QStringList { u"a.jpg"_s };
        QTest::newRow("comma splits a path")
            << QByteArray("C:\\My, Pictures\\a.jpg\r\n") << QStringList { u"C:\\My"_s, u"Pictures\\a.jpg"_s };
        QTest::newRow("quotes keep a comma") << QByteArray("\"C:\\My, Pictures\\a.jpg\"\r\nb.jpg\r\n")
                                             << QStringList { u"C:\\My, Pictures\\a.jpg"_s, u"b.jpg"_s };
        QTest::newRow("UTF-8") << QByteArray("/p/caf\xC3\xA9.jpg\r\n") << QStringList { u"/p/caf\u00E9.jpg"_s };
        QTest::newRow("Latin-1") << QByteArray("/p/caf\xE9.jpg\r\n") << QStringList { u"/p/caf\u00E9.jpg"_s };
    }

    void fieldsAreReadAsStored()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        // Raw bytes are written so line endings and encoding reach the reader exactly as in each
        // row.
        writeFile(u"custom.dat"_s, content);
        QCOMPARE(readPictureFields(path(u"custom.dat"_s)), expected);
    }

    void relativeEntriesGetTheDataFolder()
    {
        // The empty line between entries produces no entry, so three lines give three results.
        writeFile(u"custom.dat"_s, "\\Images\\x.jpg\r\n\r\nD:\\Photos\\bar.jpg\r\n\\images\\y.jpg\r\n");
        // Only the exact "\Images\" prefix marks an entry as relative.
        const QStringList expected { m_dir->path() + u"\\Images\\x.jpg"_s, u"D:\\Photos\\bar.jpg"_s,
            u"\\images\\y.jpg"_s };
        QCOMPARE(LoadPictureList(m_dir->path(), path(u"custom.dat"_s)), expected);
        // A list file that does not exist yields an empty list rather than an error.
        QCOMPARE(LoadPictureList(m_dir->path(), path(u"missing.dat"_s)), QStringList());
    }

    void picturePathsAreFoundIgnoringCase_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        // "<dir>" is a placeholder for the temporary folder; every row resolves to the real
        // Images/x.png whatever the case or separator, and a missing file still resolves to its
        // path under the data folder with forward slashes.
        QTest::newRow("relative, as written") << u"\\Images\\x.png"_s << u"Images/x.png"_s;
        QTest::newRow("relative, other case") << u"\\images\\X.PNG"_s << u"Images/x.png"_s;
        QTest::newRow("data folder followed by entry") << u"<dir>\\Images\\x.png"_s << u"Images/x.png"_s;
        QTest::newRow("absolute path") << u"<dir>/Images/x.png"_s << u"Images/x.png"_s;
        QTest::newRow("missing file stays as written") << u"\\Images\\gone.png"_s << u"Images/gone.png"_s;
    }

    void picturePathsAreFoundIgnoringCase()
    {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        writePicture(u"Images/x.png"_s, kCurrentColor);
        // The folder path is only known at run time, so rows carry a placeholder and it is
        // substituted here.
        entry.replace(u"<dir>"_s, m_dir->path());
        QCOMPARE(resolvePicturePath(m_dir->path(), entry), path(expected));
    }

    void listIsWrittenWithCrLf()
    {
        QString error;
        // Lines are written with CR LF and non-ASCII text as UTF-8, so é becomes the two bytes C3
        // A9.
        QVERIFY(writePictureList(path(u"custom.dat"_s), { u"\\Images\\a.jpg"_s, u"/p/caf\u00E9.jpg"_s }, &error));
        QCOMPARE(readFile(u"custom.dat"_s), QByteArray("\\Images\\a.jpg\r\n/p/caf\xC3\xA9.jpg\r\n"));
        // The parent folders do not exist, so the write fails and must fill the error text.
        QVERIFY(!writePictureList(path(u"no/such/folder/custom.dat"_s), { u"a.jpg"_s }, &error));
        QVERIFY(!error.isEmpty());
    }

    void shrinkKeepsProportionsUntilThePictureFits_data()
    {
        // The area is 3735 by 2295; each step multiplies both sides by 0.95 until the picture
        // fits. 7470 wide needs 0.95^n ≤ 0.5, and 0.95^13 ≈ 0.513 while 0.95^14 ≈ 0.488, so 14
        // steps; 2296 high needs one step to 2181.2. A picture exactly the area's size takes no
        // step, so fitting is inclusive.
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<int>("steps");
        QTest::newRow("fits") << QSizeF(1000, 800) << 0;
        QTest::newRow("exactly the area") << QSizeF(3735, 2295) << 0;
        QTest::newRow("twice as wide, half as high") << QSizeF(7470, 1147.5) << 14;
        QTest::newRow("a little too high") << QSizeF(1000, 2296) << 1;
    }

    void shrinkKeepsProportionsUntilThePictureFits()
    {
        QFETCH(QSizeF, picture);
        QFETCH(int, steps);
        const QSizeF shrunk = Slideshow::shrinkToArea(picture);
        // Shrinking is uniform, so both sides are expected at the same power of 0.95, giving
        // identical proportions.
        const double factor = std::pow(0.95, steps);
        QVERIFY2(std::abs(shrunk.width() - picture.width() * factor) < 1e-6
                && std::abs(shrunk.height() - picture.height() * factor) < 1e-6,
            qPrintable(u"%1x%2"_s.arg(shrunk.width()).arg(shrunk.height())));
    }

    // A tick shows the picture at its own size (pixels at the resolution it was made for), shrunk to fit.
    void tickSizesThePicture_data()
    {
        // Expected sizes are in twips, 1440 to the inch, and converted to logical pixels with the
        // screen's dpi; the same pixels at twice the resolution cover half the twips.
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("resolutionFactor");
        QTest::addColumn<QSizeF>("expectedTwips");
        QTest::newRow("screen resolution") << QSize(30, 15) << 1.0 << QSizeF(450, 225);
        QTest::newRow("twice the screen resolution") << QSize(30, 15) << 2.0 << QSizeF(225, 112.5);
        // The empty size marks the row whose pixels are computed below so the picture is 7470 by
        // 1147.5 twips, the 14-step case of the shrink test.
        QTest::newRow("twice as wide as the area") << QSize() << 1.0 << QSizeF(7470, 1147.5) * std::pow(0.95, 14);
    }

    void tickSizesThePicture()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, resolutionFactor);
        QFETCH(QSizeF, expectedTwips);
        const double dpi = m_label->screen()->logicalDotsPerInch();
        // Twips times dpi over 1440 gives pixels, rounded since image sizes are whole.
        if (pixels.isEmpty())
            pixels = QSize(qRound(7470 * dpi / 1440), qRound(1147.5 * dpi / 1440));
        // Only this row's resolution is written into the file; the others use the screen dpi times
        // the row factor.
        writePicture(u"Images/a.png"_s, kCurrentColor, pixels, dpi * resolutionFactor);
        m_slideshow->setEntries({ path(u"Images/a.png"_s) });
        m_slideshow->tick();
        // Device-independent size divides out the device pixel ratio, and a one-pixel tolerance
        // absorbs rounding.
        const QSizeF shown = m_label->pixmap().deviceIndependentSize();
        const QSizeF expected = expectedTwips * dpi / 1440;
        QVERIFY2(std::abs(shown.width() - expected.width()) <= 1 && std::abs(shown.height() - expected.height()) <= 1,
            qPrintable(u"%1x%2"_s.arg(shown.width()).arg(shown.height())));
    }

    void showRandomPictureStartsTheTimerAndFillsTheArea_data()
    {
        QTest::addColumn<double>("random");
        QTest::addColumn<QString>("expected");
        // With three entries, 0, 0.5 and 0.9999 pick index 0, 1 and 2, so a value just under 1
        // still lands on the last picture and never past it.
        QTest::newRow("0") << 0.0 << u"Images/0.png"_s;
        QTest::newRow("0.5") << 0.5 << u"Images/1.png"_s;
        QTest::newRow("just below 1") << 0.9999 << u"Images/2.png"_s;
    }

    void showRandomPictureStartsTheTimerAndFillsTheArea()
    {
        QFETCH(double, random);
        QFETCH(QString, expected);
        for (int i = 0; i < 3; ++i)
            writePicture(u"Images/%1.png"_s.arg(i), kCurrentColor, QSize(10 + i, 10));
        writeFile(u"custom.dat"_s, "\\Images\\0.png\r\n\\Images\\1.png\r\n\\Images\\2.png\r\n");
        auto *timer = m_slideshow->findChild<QTimer *>(u"SlideShowTimer"_s);
        QVERIFY(timer);
        // The timer is found by its object name and stays idle until a random picture is shown.
        QVERIFY(!timer->isActive());

        // Replacing the random source makes the chosen entry depend only on the row's value.
        m_slideshow->setRandom([random] { return random; });
        m_slideshow->LoadPictureList();
        m_slideshow->ShowRandomPicture();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 8000);
        QCOMPARE(m_slideshow->currentPicture(), path(expected));
        // Stretched to the area, not sized to the picture.
        const double dpi = m_label->screen()->logicalDotsPerInch();
        // The area of 3735 by 2295 twips converted to logical pixels with the same formula as the
        // tick test.
        QCOMPARE(m_label->pixmap().deviceIndependentSize().toSize(),
            QSize(qRound(3735 * dpi / 1440), qRound(2295 * dpi / 1440)));
    }

    void failedLoads_data()
    {
        // A null list writes no custom.dat, while the non-null empty QByteArray("") writes an
        // empty file; the two must behave differently.
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("withFallback");
        QTest::addColumn<QString>("expected");
        QTest::newRow("deleted file shows the fallback")
            << QByteArray("\\Images\\gone.png\r\n") << true << u"Images/filenotfound.jpg"_s;
        QTest::newRow("deleted file without fallback keeps the picture")
            << QByteArray("\\Images\\gone.png\r\n") << false << u"Images/current.png"_s;
        QTest::newRow("unreadable file keeps the picture")
            << QByteArray("\\Images\\broken.png\r\n") << true << u"Images/current.png"_s;
        QTest::newRow("missing list keeps the picture") << QByteArray() << true << u"Images/current.png"_s;
        QTest::newRow("empty list clears the picture") << QByteArray("") << true << QString();
    }

    void failedLoads()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, withFallback);
        QFETCH(QString, expected);
        writePicture(u"Images/current.png"_s, kCurrentColor);
        // Text in a .png file makes image loading fail although the file exists.
        writeFile(u"Images/broken.png"_s, "not a picture");
        m_slideshow->setEntries({ path(u"Images/current.png"_s) });
        // A tick after setting one entry puts current.png on screen as the state every row starts
        // from.
        m_slideshow->tick();
        QCOMPARE(m_slideshow->currentPicture(), path(u"Images/current.png"_s));

        if (!list.isNull())
            writeFile(u"custom.dat"_s, list);
        if (!withFallback)
            QVERIFY(QFile::remove(path(u"Images/filenotfound.jpg"_s)));
        m_slideshow->LoadPictureList();
        // Only rows expecting the fallback look for red; every other non-empty row must still show
        // green.
        const QColor expectedColor = expected.endsWith(u"current.png"_s) ? kCurrentColor : kFallbackColor;
        // Both ShowRandomPicture and tick must handle the failure the same way; the first pass
        // uses ShowRandomPicture.
        for (const bool tick : { false, true }) {
            if (tick)
                m_slideshow->tick();
            else
                m_slideshow->ShowRandomPicture();
            if (expected.isEmpty()) {
                QCOMPARE(m_slideshow->currentPicture(), QString());
                // An empty list leaves no current picture and a null pixmap rather than the old
                // picture.
                QVERIFY(m_label->pixmap().isNull());
                continue;
            }
            QCOMPARE(m_slideshow->currentPicture(), path(expected));
            QVERIFY(nearlySameColor(shownColor(), expectedColor));
        }
    }

    void windowListsTheFileAsStored()
    {
        writeFile(u"custom.dat"_s, "\\Images\\a.jpg\r\n\r\n/abs/b.jpg\r\n");
        ModifySlideshowWindow window(m_dir->path());
        QCOMPARE(window.objectName(), u"frmModifySlideshow"_s);
        QCOMPARE(window.windowTitle(), u"Add Custom Pictures"_s);
        QVERIFY(window.isModal());
        // The editor shows entries as stored in the file: the "\Images\" prefix is not expanded
        // and the blank line is dropped.
        QCOMPARE(listed(window), (QStringList { u"\\Images\\a.jpg"_s, u"/abs/b.jpg"_s }));
        QCOMPARE(window.findChild<QLabel *>(u"Label1"_s)->text(), u"Press \"Del\" to remove a picture "_s);
        QCOMPARE(button(window, u"cmdAddCustom"_s)->text(), u"&Add Picture"_s);
        QCOMPARE(button(window, u"cmdExit"_s)->text(), u"&Save/Exit"_s);
        QCOMPARE(button(window, u"cmdCancel"_s)->text(), u"&Cancel"_s);

        // No such folder means no list file, which gives an empty list.
        ModifySlideshowWindow noList(path(u"empty"_s));
        QCOMPARE(listed(noList), QStringList());
    }

    void windowTakesTheColorScheme()
    {
        const ColorScheme saved = ColorScheme::current();
        // Five scheme values are set before construction; the checks show the first colours the
        // label background and buttons, the second the list text, the third the label text and the
        // fifth the list background.
        ColorScheme::current() = { 0x00C0FFFF, 0x00000080, 0x00008000, 0x00FF0000, 0x00E0E0E0 };
        ModifySlideshowWindow window(m_dir->path());
        // Restored at once, before any check, so a failing comparison cannot leave the shared
        // scheme changed for later tests.
        ColorScheme::current() = saved;
        const auto color = [&](const QString &name, QPalette::ColorRole role) {
            return window.findChild<QWidget *>(name)->palette().color(role);
        };
        QCOMPARE(color(u"lstAddCustom"_s, QPalette::Base), ColorScheme::toColor(0x00E0E0E0));
        QCOMPARE(color(u"lstAddCustom"_s, QPalette::Text), ColorScheme::toColor(0x00000080));
        QCOMPARE(color(u"Label1"_s, QPalette::WindowText), ColorScheme::toColor(0x00008000));
        QCOMPARE(color(u"Label1"_s, QPalette::Window), ColorScheme::toColor(0x00C0FFFF));
        for (const QString &name : { u"cmdAddCustom"_s, u"cmdExit"_s, u"cmdCancel"_s })
            QCOMPARE(color(name, QPalette::Button), ColorScheme::toColor(0x00C0FFFF));
    }

    void addPictureAsksForAPictureFile()
    {
        ModifySlideshowWindow window(m_dir->path());
        // The next file-dialog answer is preset and asked() records each request with its filter
        // and start folder.
        FileDialog::setNextFileName(u"/photos/bar.png"_s);
        QTest::mouseClick(button(window, u"cmdAddCustom"_s), Qt::LeftButton);
        QCOMPARE(FileDialog::asked().size(), 1);
        QCOMPARE(FileDialog::asked().front().filter,
            u"Picture Files (*.bmp *.gif *.jpg *.jpeg *.png *.ico *.cur *.rle *.wmf *.emf)"_s);
        QCOMPARE(listed(window), QStringList { u"/photos/bar.png"_s });
        QCOMPARE(FileDialog::asked().front().dir, ModifySlideshowWindow::pictureStartFolder());

        // An empty file name acts as a cancelled dialog and must leave the list untouched.
        FileDialog::setNextFileName(QString()); // cancelled
        QTest::mouseClick(button(window, u"cmdAddCustom"_s), Qt::LeftButton);
        QCOMPARE(listed(window), QStringList { u"/photos/bar.png"_s });
    }

    // The dialog opens in a folder that exists: the pictures folder, else home.
    void pictureDialogStartsInAnExistingFolder()
    {
        const QByteArray savedHome = qgetenv("HOME");
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + u"/.config"_s).toUtf8());
        // Queried before Pictures exists, so the home folder is expected.
        const QString start = ModifySlideshowWindow::pictureStartFolder();
        QVERIFY(QDir(home.path()).mkpath(u"Pictures"_s));
        const QString withPictures = ModifySlideshowWindow::pictureStartFolder();
        // The environment is restored before comparing so a failure cannot leak the temporary home
        // into later tests.
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
        QCOMPARE(start, home.path());
        QCOMPARE(withPictures, home.path() + u"/Pictures"_s);
    }

    void saveExitWritesTheEditedList()
    {
        // The list mixes an LF line and a quoted entry; quotes are dropped when read, so saving
        // writes the bare path.
        writeFile(u"custom.dat"_s, "\\Images\\a.jpg\n\"/abs/b.jpg\"\r\n");
        ModifySlideshowWindow window(m_dir->path());
        QSignalSpy saved(&window, &ModifySlideshowWindow::pictureListSaved);
        // Connecting the save signal to LoadPictureList lets the running slideshow pick up the
        // saved list.
        connect(&window, &ModifySlideshowWindow::pictureListSaved, m_slideshow.get(), &Slideshow::LoadPictureList);
        // Row 0 is "\Images\a.jpg", so only "/abs/b.jpg" remains before the new picture is added.
        deleteRow(window, 0);
        FileDialog::setNextFileName(u"/photos/c.png"_s);
        QTest::mouseClick(button(window, u"cmdAddCustom"_s), Qt::LeftButton);
        QTest::mouseClick(button(window, u"cmdExit"_s), Qt::LeftButton);

        QCOMPARE(readFile(u"custom.dat"_s), QByteArray("/abs/b.jpg\r\n/photos/c.png\r\n"));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(m_slideshow->entries(), (QStringList { u"/abs/b.jpg"_s, u"/photos/c.png"_s }));
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void cancelKeepsTheFile()
    {
        const QByteArray original("\\Images\\a.jpg\n\"/abs/b.jpg\"\r\n");
        writeFile(u"custom.dat"_s, original);
        ModifySlideshowWindow window(m_dir->path());
        QSignalSpy saved(&window, &ModifySlideshowWindow::pictureListSaved);
        deleteRow(window, 1);
        QTest::mouseClick(button(window, u"cmdCancel"_s), Qt::LeftButton);
        // Cancel must not rewrite the file, so its LF ending and quotes survive byte for byte.
        QCOMPARE(readFile(u"custom.dat"_s), original);
        QCOMPARE(saved.size(), 0);
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    void failedSaveKeepsTheWindowOpen()
    {
        // The folder does not exist, so saving must fail.
        ModifySlideshowWindow window(path(u"no/such/folder"_s));
        QSignalSpy saved(&window, &ModifySlideshowWindow::pictureListSaved);
        // Preset to dismiss the error box without user input.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // Shown first so the visibility check proves the window stayed open rather than never
        // opening.
        window.show();
        QTest::mouseClick(button(window, u"cmdExit"_s), Qt::LeftButton);
        QCOMPARE(MessageBox::asked().size(), 1);
        QCOMPARE(MessageBox::asked().front().icon, QMessageBox::Critical);
        QCOMPARE(saved.size(), 0);
        QVERIFY(window.isVisible());
    }

private:
    // All test files live under the temporary data folder.
    QString path(const QString &relative) const { return m_dir->filePath(relative); }

    void writeFile(const QString &relative, const QByteArray &content)
    {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The write must store every byte, so truncated fixtures fail at once.
        QCOMPARE(file.write(content), content.size());
    }

    QByteArray readFile(const QString &relative) const
    {
        QFile file(path(relative));
        // An unreadable or missing file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A dpi of 0 keeps QImage's default resolution; the format comes from the file suffix, so .jpg
    // files are saved lossy.
    void writePicture(const QString &relative, const QColor &color, QSize size = QSize(8, 6), double dpi = 0)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        if (dpi > 0) {
            // Image resolution is stored per metre, and an inch is 0.0254 metres.
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
        }
        QVERIFY(image.save(path(relative)));
    }

    QColor shownColor() const
    {
        const QImage shown = m_label->pixmap().toImage();
        // The centre pixel is sampled; a null pixmap gives an invalid QColor, which no expected
        // colour matches.
        return shown.isNull() ? QColor() : shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }

    static QStringList listed(const ModifySlideshowWindow &window)
    {
        const auto *list = window.findChild<QListWidget *>(u"lstAddCustom"_s);
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }

    // A missing button aborts the whole run instead of letting a null pointer be clicked.
    static QPushButton *button(const ModifySlideshowWindow &window, const QString &name)
    {
        auto *found = window.findChild<QPushButton *>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }

    static void deleteRow(ModifySlideshowWindow &window, int row)
    {
        auto *list = window.findChild<QListWidget *>(u"lstAddCustom"_s);
        // The row is selected first because Delete removes the current row through the window's
        // own key handling.
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Delete);
    }

    GuiTestEnvironment m_environment;
    // Members are destroyed in reverse order, matching cleanup: slideshow, then label, then
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QLabel> m_label;
    std::unique_ptr<Slideshow> m_slideshow;
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSlideshow)
#include "tst_slideshow.moc"
