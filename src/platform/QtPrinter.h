// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Printer.h"

#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;

/// The desktop's default printer through Qt Print Support. With outputFile set (a PDF path),
/// the document goes to that file instead, which is how the checks look at a printout.
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QString outputFile = QString());
    ~QtPrinter() override;

    bool begin() override;
    void setFont(const QString& family, double points, bool bold) override;
    void setFontSize(double points) override;
    double fontSize() const override { return font_.pointSizeF(); }
    double pageWidth() const override;
    double pageHeight() const override;
    double textWidth(const QString& text) const override;
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setX(double cm) override { x_ = cm; }
    void setY(double cm) override { y_ = cm; }
    void printLine(const QString& text) override;
    void drawImage(const QImage& image, const QRectF& box) override;
    void drawLine(const QLineF& line) override;
    void drawText(const QRectF& box, const QString& text, Qt::Alignment align) override;
    void newPage() override;
    bool end() override;

  private:
    double pixelsPerCm() const;
    /// Starts the page a newPage() asked for, now that something goes on it.
    void startPendingPage();

    QString outputFile_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QFont font_;
    double x_ = 0;
    double y_ = 0;
    bool pageUsed_ = false;
    bool pendingPage_ = false;
};
