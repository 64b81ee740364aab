// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

/// The desktop's default printer, used as the program prints: one document at a time, one
/// font, a current position in centimetres on the printable area, whole lines of text,
/// pictures, and text in boxes with ruled lines for grids. Nothing reaches paper before end().
/// Screens receive it through Services.
class Printer {
  public:
    virtual ~Printer() = default;
    /// Starts a document; false when there is no printer to print on.
    virtual bool begin() = 0;
    virtual void setFont(const QString& family, double points, bool bold) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    /// The printable area, in centimetres.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    /// The width of text in the current font, in centimetres.
    virtual double textWidth(const QString& text) const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual void setX(double cm) = 0;
    virtual void setY(double cm) = 0;
    /// Prints text at the current position and moves to the start of the next line.
    virtual void printLine(const QString& text) = 0;
    /// Draws a picture into a box given in centimetres.
    virtual void drawImage(const QImage& image, const QRectF& box) = 0;
    /// Rules a thin line between two points given in centimetres.
    virtual void drawLine(const QLineF& line) = 0;
    /// Prints text in the current font inside a box given in centimetres, aligned as align
    /// says; the current position does not move.
    virtual void drawText(const QRectF& box, const QString& text, Qt::Alignment align) = 0;
    virtual void newPage() = 0;
    /// Ends the document and sends it; false when the printer failed. A new page right
    /// before the end adds no blank page.
    virtual bool end() = 0;
};

/// A printer that is never there: begin() fails.
class NoPrinter : public Printer {
  public:
    bool begin() override { return false; }
    void setFont(const QString&, double, bool) override {}
    void setFontSize(double) override {}
    double fontSize() const override { return 0; }
    double pageWidth() const override { return 0; }
    double pageHeight() const override { return 0; }
    double textWidth(const QString&) const override { return 0; }
    double x() const override { return 0; }
    double y() const override { return 0; }
    void setX(double) override {}
    void setY(double) override {}
    void printLine(const QString&) override {}
    void drawImage(const QImage&, const QRectF&) override {}
    void drawLine(const QLineF&) override {}
    void drawText(const QRectF&, const QString&, Qt::Alignment) override {}
    void newPage() override {}
    bool end() override { return false; }
};

inline Printer& noPrinter() {
    static NoPrinter none;
    return none;
}
