// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

/// The first page of a printed PDF as a grey image at dpi, through poppler's pdftoppm; a null
/// image while the PDF does not render (the spooler may still be writing it).
inline QImage firstPdfPage(const QString& pdf, int dpi) {
    QTemporaryDir pages;
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                  QStringLiteral("1"), QStringLiteral("-png"), pdf,
                  pages.filePath(QStringLiteral("page"))});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return {};
    const QStringList made = QDir(pages.path()).entryList({QStringLiteral("*.png")});
    return made.size() == 1 ? QImage(pages.filePath(made.first())) : QImage();
}
