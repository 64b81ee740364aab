// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrinter.h"

#include "Log.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

// An empty file name means the default printer, any other a PDF file of that name. The font lives
// here and not in the painter, so it can be set before begin().
QtPrinter::QtPrinter(QString outputFile) : outputFile_(std::move(outputFile)) {
    font_.setPointSizeF(12);
}

QtPrinter::~QtPrinter() {
    // The painter draws on printer_, so it has to finish while the printer still exists.
    if (painter_ && painter_->isActive())
        painter_->end();
}

bool QtPrinter::begin() {
    // An earlier job's painter must go before the printer it draws on is replaced below.
    painter_.reset();
    if (outputFile_.isEmpty() && QPrinterInfo::defaultPrinter().isNull()) {
        qCWarning(logPrint) << "cannot print: there is no default printer";
        return false;
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!outputFile_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(outputFile_);
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        qCWarning(logPrint) << "cannot print: the printer" << printer_->printerName()
                            << printer_->outputFileName() << "did not start";
        painter_.reset();
        return false;
    }
    x_ = y_ = 0;
    pageUsed_ = pendingPage_ = false;
    painter_->setFont(font_);
    return true;
}

// Converts the callers' centimetres to device pixels: 1200 dots per inch gives about 472 per
// centimetre. Before the first begin() 96 dots per inch is assumed.
double QtPrinter::pixelsPerCm() const {
    return printer_ ? printer_->resolution() / 2.54 : 96 / 2.54;
}

void QtPrinter::setFont(const QString& family, double points, bool bold) {
    font_ = QFont(family);
    font_.setBold(bold);
    // Also hands the new font to a running painter.
    setFontSize(points);
}

void QtPrinter::setFontSize(double points) {
    // Zero or less keeps the size the font has, but the font is still applied, which setFont
    // relies on.
    if (points > 0)
        font_.setPointSizeF(points);
    if (painter_)
        painter_->setFont(font_);
}

// Width of the printable area, turned from millimetres into centimetres; 0 before the first
// begin().
double QtPrinter::pageWidth() const {
    return printer_ ? printer_->pageRect(QPrinter::Millimeter).width() / 10.0 : 0;
}

double QtPrinter::pageHeight() const {
    return printer_ ? printer_->pageRect(QPrinter::Millimeter).height() / 10.0 : 0;
}

double QtPrinter::textWidth(const QString& text) const {
    // Measured for the printer's resolution, so that the width fits what printLine draws.
    const QFontMetricsF metrics(font_, printer_.get());
    return metrics.horizontalAdvance(text) / pixelsPerCm();
}

void QtPrinter::printLine(const QString& text) {
    if (!painter_)
        return;
    startPendingPage();
    const QFontMetricsF metrics(font_, printer_.get());
    // drawText takes the baseline, while y_ is the top of the line, so the ascent is added: 2 cm
    // at 472 pixels per centimetre with an ascent of 180 gives 1124.
    painter_->drawText(QPointF(x_ * pixelsPerCm(), y_ * pixelsPerCm() + metrics.ascent()), text);
    y_ += metrics.height() / pixelsPerCm();
    x_ = 0;
    pageUsed_ = true;
}

// The box is in centimetres from the printable area's corner, and the image is stretched to fill
// it. The position of printLine does not move.
void QtPrinter::drawImage(const QImage& image, const QRectF& box) {
    if (!painter_)
        return;
    startPendingPage();
    const double k = pixelsPerCm();
    painter_->drawImage(QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k), image);
    pageUsed_ = true;
}

void QtPrinter::drawLine(const QLineF& line) {
    if (!painter_)
        return;
    startPendingPage();
    const double k = pixelsPerCm();
    // Saved and restored so that this pen does not carry over to later text.
    painter_->save();
    QPen pen(Qt::black);
    pen.setWidthF(0.03 * k); // a third of a millimetre: clear on paper, light to write over
    painter_->setPen(pen);
    painter_->drawLine(QLineF(line.p1() * k, line.p2() * k));
    painter_->restore();
    pageUsed_ = true;
}

void QtPrinter::drawText(const QRectF& box, const QString& text, Qt::Alignment align) {
    if (!painter_)
        return;
    startPendingPage();
    const double k = pixelsPerCm();
    // TextSingleLine treats line breaks as spaces, so the text stays on one line.
    painter_->drawText(QRectF(box.x() * k, box.y() * k, box.width() * k, box.height() * k),
                       int(align) | Qt::TextSingleLine, text);
    pageUsed_ = true;
}

// Each drawing method calls this before it draws, or its output would land on the page before.
void QtPrinter::startPendingPage() {
    if (pendingPage_) {
        printer_->newPage();
        pendingPage_ = false;
    }
}

void QtPrinter::newPage() {
    // The page starts only when something is put on it, so a new page just before the end
    // adds no blank sheet.
    if (pageUsed_)
        pendingPage_ = true;
    // A second call in a row finds the page unused and leaves pendingPage_ as it was, so two calls
    // still make one new page.
    pageUsed_ = false;
    x_ = y_ = 0;
}

bool QtPrinter::end() {
    if (!painter_)
        return false;
    // The painter is ended first, since that finishes the job and can itself fail; the printer's
    // state is read after it. A page still pending is dropped.
    const bool ok = painter_->end() && printer_->printerState() != QPrinter::Error;
    painter_.reset();
    if (!ok)
        qCWarning(logPrint) << "printing failed on" << printer_->printerName()
                            << printer_->outputFileName();
    return ok;
}
