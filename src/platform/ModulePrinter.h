// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Printer.h"

#include <memory>

/// The module "print" makes the desktop's printer (QtPrinter); the caller owns it.
extern "C" Printer* tw_make_printer();

/// The desktop's default printer, loaded from the module "print" on the first call: Qt Print
/// Support and CUPS (with Kerberos) are mapped only once someone prints. Without the module
/// there is no printer to print on, as on a desktop without one.
class ModulePrinter : public Printer {
  public:
    ModulePrinter();
    ~ModulePrinter() override;

    bool begin() override { return real().begin(); }
    void setFont(const QString& family, double points, bool bold) override {
        real().setFont(family, points, bold);
    }
    void setFontSize(double points) override { real().setFontSize(points); }
    double fontSize() const override { return real().fontSize(); }
    double pageWidth() const override { return real().pageWidth(); }
    double pageHeight() const override { return real().pageHeight(); }
    double textWidth(const QString& text) const override { return real().textWidth(text); }
    double x() const override { return real().x(); }
    double y() const override { return real().y(); }
    void setX(double cm) override { real().setX(cm); }
    void setY(double cm) override { real().setY(cm); }
    void printLine(const QString& text) override { real().printLine(text); }
    void drawImage(const QImage& image, const QRectF& box) override {
        real().drawImage(image, box);
    }
    void drawLine(const QLineF& line) override { real().drawLine(line); }
    void drawText(const QRectF& box, const QString& text, Qt::Alignment align) override {
        real().drawText(box, text, align);
    }
    void newPage() override { real().newPage(); }
    bool end() override { return real().end(); }

  private:
    Printer& real() const;

    mutable std::unique_ptr<Printer> printer_;
    mutable bool loaded_ = false;
};
