// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures shipped in data/Images as PNG files: the 25 glass pictures (<id>.png, transparent), the
// stand-in for a missing picture (filenotfound.png) and the slideshow pictures (slide<n>.png).
// scripts/make-pictures converts them to the formats the program loads.

#include "glasses.h"
#include "slides.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <functional>

namespace {

// Draws one picture into an ARGB image of the given size, first filled fully transparent or white,
// and writes it as PNG. On a failed write it reports the path and returns false rather than
// stopping, so the caller can go on to the other pictures.
bool render(const QString &path, QSize size, bool transparent, const std::function<void(QPainter &)> &paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(transparent ? Qt::transparent : Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter);
    }
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "picture-generator: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication is set up before any painting because the pictures include text, and fonts
    // need the GUI application.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The list includes the program name, so exactly one folder must follow it; a usage error
    // exits with 2 and a write failure with 1.
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: picture-generator OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(output.path())) {
        QTextStream(stderr) << "picture-generator: cannot create " << output.path() << '\n';
        return 1;
    }

    // Failures are combined with &=, so every picture is still attempted and one failed write only
    // changes the exit code.
    bool ok = true;
    for (const Pictures::GlassPicture &glass : Pictures::glassPictures()) {
        const QString path = output.filePath(QString::number(glass.id) + QStringLiteral(".png"));
        ok &= render(path, Pictures::kGlassPictureSize, true, [&glass](QPainter &p) { glass.paint(p, glass.drink); });
    }
    // Unlike the glass pictures, this one is drawn on an opaque white background.
    ok &= render(output.filePath(QStringLiteral("filenotfound.png")), Pictures::kGlassPictureSize, false,
        Pictures::paintNoPicture);
    for (const Pictures::Slide &slide : Pictures::slides())
        ok &= render(output.filePath(slide.name + QStringLiteral(".png")), Pictures::kSlideSize, false, slide.paint);
    return ok ? 0 : 1;
}
