// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Stands in for sound, files and paper by recording what is asked of it. Play requests and printer
// operations are appended to lists in call order, so a test can compare the whole sequence
// afterwards. The printer calls also share a position and a font size: the setters and printLine
// change them, and the size last set decides how far the next printed line moves down. The file
// helpers resolve names inside the test's temporary folder.
bool ScriptedAudio::play(const QString& path, bool wait) {
    plays.append({QFileInfo(path).fileName(), wait});
    return QFileInfo(path).isFile();
}

QStringList ScriptedAudio::names() const {
    QStringList out;
    for (const Play& p : plays)
        out << (p.file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ? p.file.chopped(4)
                                                                            : p.file);
    return out;
}

void TestEnv::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    // Opening for writing does not create folders, so the parent path is made first; a name such
    // as "a/b.txt" would otherwise fail to open.
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestEnv::read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ScriptedPrinter::begin() {
    log << (available ? QStringLiteral("begin") : QStringLiteral("begin failed"));
    // The position is reset even when begin() reports failure; the font size is kept.
    x_ = y_ = 0;
    return available;
}

void ScriptedPrinter::setFont(const QString& family, double points, bool bold) {
    size_ = points;
    log << QStringLiteral("font %1 %2%3").arg(family).arg(points).arg(bold ? " bold" : "");
}

void ScriptedPrinter::setFontSize(double points) {
    size_ = points;
    log << QStringLiteral("size %1").arg(points);
}

void ScriptedPrinter::setX(double cm) {
    x_ = cm;
    log << QStringLiteral("x %1").arg(cm);
}

void ScriptedPrinter::setY(double cm) {
    y_ = cm;
    log << QStringLiteral("y %1").arg(cm);
}

void ScriptedPrinter::printLine(const QString& text) {
    lines << text;
    log << QStringLiteral("line ") + text;
    x_ = 0;
    // The step follows the size last set: 14 points moves y down by 14 / 28 = 0.5 cm, 10 points by
    // about 0.36.
    y_ += size_ / 28.0;
}

void ScriptedPrinter::drawImage(const QImage& image, const QRectF& box) {
    log << QStringLiteral("image %1x%2 at %3,%4 size %5x%6")
               .arg(image.width())
               .arg(image.height())
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height());
}

void ScriptedPrinter::drawLine(const QLineF& line) {
    log << QStringLiteral("rule %1,%2 %3,%4")
               .arg(line.x1())
               .arg(line.y1())
               .arg(line.x2())
               .arg(line.y2());
}

void ScriptedPrinter::drawText(const QRectF& box, const QString& text, Qt::Alignment align) {
    log << QStringLiteral("box %1,%2 %3x%4 %5 %6")
               .arg(box.x())
               .arg(box.y())
               .arg(box.width())
               .arg(box.height())
               .arg(int(align))
               .arg(text);
}

void ScriptedPrinter::newPage() {
    log << QStringLiteral("page");
    x_ = y_ = 0;
}

bool ScriptedPrinter::end() {
    log << QStringLiteral("end");
    return !failAtEnd;
}
