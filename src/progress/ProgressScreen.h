// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "ProgressModel.h"

struct AppState;
struct Services;
class HistoryStore;
class Label;
class QChart;
class QChartView;
class QTableWidget;

/// The Progress screen `progress` of one person: a chart of their test results by date with
/// practice and learning runs marked, the words they most often misspell with how and when
/// they last got them right, and how many words are due for review. Print sends the chart
/// and the most-missed words to the printer; Export as CSV saves every answer for a
/// spreadsheet. A problem the history met is shown once when the screen first shows.
class ProgressScreen : public Form {
    Q_OBJECT
  public:
    ProgressScreen(AppState& state, Services& services, HistoryStore& store, const QString& person,
                   QWidget* parent = nullptr);

    const ProgressModel& model() const { return model_; }
    /// The button Print.
    void print();
    /// The button Export as CSV.
    void exportCsv();
    /// The chart alone as a picture of the given size in pixels, for printing.
    QImage chartImage(const QSize& pixels) const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QChart* makeChart();
    void fillTable();
    Services& services_;
    HistoryStore& store_;
    ProgressModel model_;
    QChartView* chartView_ = nullptr;
    QTableWidget* table_ = nullptr;
    bool problemShown_ = false;
    double chartPoints_ = 8.25;
};
