// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressScreen.h"

#include "Controls.h"
#include "HistoryStore.h"
#include "Printer.h"
#include "Scale.h"
#include "Services.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QHeaderView>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>

namespace {

// How many words are printed below the chart before the second page starts.
constexpr int kFirstPageWords = 20;

// The locale is fixed to English, so month names match the rest of the text whatever language the
// system uses.
QString longDate(QDate date) {
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMMM yyyy"));
}

QString shortDate(QDate date) {
    return QLocale(QLocale::English).toString(date, QStringLiteral("d MMM yyyy"));
}

QString errorPrinting() {
    return QStringLiteral("Error printing progress.");
}

// The x value is milliseconds since the epoch, the unit QDateTimeAxis works in; a double holds
// such numbers exactly for present-day dates. A template, so that it takes line and scatter series
// alike.
template <class Series> void addPoints(Series* series, const QList<RunPoint>& points) {
    for (const RunPoint& p : points)
        series->append(double(p.when.toMSecsSinceEpoch()), p.percent);
}

// Makes a line such as "1. friend  -  wrong 3 times  (freind, frend)  -  not right yet". The
// brackets are left out when only empty answers were given.
QString printedLine(int number, const MissedWord& w) {
    QString line = QString::number(number) + QStringLiteral(". ") + w.word +
                   QStringLiteral("  -  wrong ") + QString::number(w.timesWrong) +
                   (w.timesWrong == 1 ? QStringLiteral(" time") : QStringLiteral(" times"));
    if (!w.misspellings.isEmpty())
        line +=
            QStringLiteral("  (") + w.misspellings.join(QStringLiteral(", ")) + QStringLiteral(")");
    line += w.lastRight.isNull() ? QStringLiteral("  -  not right yet")
                                 : QStringLiteral("  -  last right ") + shortDate(w.lastRight);
    return line;
}

// Changes only the size and keeps each font's family and weight. It reaches just the axes already
// added to the chart, so it must be called after makeChart() has finished. Both the window and the
// printed picture use it.
void setChartFontSize(QChart* chart, double points) {
    auto sized = [points](QFont font) {
        font.setPointSizeF(points);
        return font;
    };
    chart->setTitleFont(sized(chart->titleFont()));
    chart->legend()->setFont(sized(chart->legend()->font()));
    for (QAbstractAxis* axis : chart->axes())
        axis->setLabelsFont(sized(axis->labelsFont()));
}

} // namespace

ProgressScreen::ProgressScreen(AppState& state, Services& services, HistoryStore& store,
                               const QString& person, QWidget* parent)
    : Form(QStringLiteral("progress"), 9000, 6900, Style{}, parent), services_(services),
      store_(store) {
    setWindowTitle(QStringLiteral("Progress - ") + person);
    setColours(this, QColor(255, 255, 224));
    // Must come before the chart, the due label and the table, which all read model_. The result
    // is not needed here: after a failure the model is empty, and showEvent() asks the store for
    // the problem.
    model_.load(store_, person, services_.clock.now().date());

    auto* heading = place(new Label(QStringLiteral("Progress of ") + person),
                          QStringLiteral("Label1"), 120, 90, 8640, 420);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 14.25, true);
    setColours(heading, {}, QColor(0, 0, 128));

    // Built with its chart: a view made empty would own a default chart that setChart leaks.
    chartView_ = place(new QChartView(makeChart()), QStringLiteral("Chart1"), 120, 540, 8640, 3120);
    chartView_->setRenderHint(QPainter::Antialiasing);

    auto* missedHeading = place(new Label(QStringLiteral("Words most often misspelled")),
                                QStringLiteral("Label2"), 120, 3720, 4800, 300);
    setDesignFont(missedHeading, QStringLiteral("Arial"), 9.75, true);
    setColours(missedHeading, {}, QColor(128, 0, 128));

    const int due = model_.dueCount();
    auto* dueLabel = place(
        new Label(due == 0   ? QStringLiteral("No words due for review")
                  : due == 1 ? QStringLiteral("1 word due for review")
                             : QString::number(due) + QStringLiteral(" words due for review")),
        QStringLiteral("Label3"), 4920, 3720, 3840, 300);
    dueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(dueLabel, QStringLiteral("Arial"), 9.75, true);
    setColours(dueLabel, {}, QColor(0, 0, 128));

    table_ = place(new QTableWidget(0, 4), QStringLiteral("Grid1"), 120, 4050, 8640, 1980);
    setDesignFont(table_, QStringLiteral("Arial"), 9.75);
    table_->setHorizontalHeaderLabels({QStringLiteral("Word"), QStringLiteral("Times wrong"),
                                       QStringLiteral("Misspelled as"),
                                       QStringLiteral("Last right")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // This sets every column, so the stretch for column 2 has to follow it; the other way round it
    // would be undone. The misspellings then take the width the other columns leave.
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    fillTable();

    auto* print = place(new QPushButton(QStringLiteral("&Print")), QStringLiteral("Command1"), 120,
                        6150, 1800, 435);
    auto* exportButton = place(new QPushButton(QStringLiteral("Export as &CSV")),
                               QStringLiteral("Command2"), 2040, 6150, 1800, 435);
    auto* close = place(new QPushButton(QStringLiteral("Close")), QStringLiteral("Command3"), 6960,
                        6150, 1800, 435);
    for (QPushButton* button : {print, exportButton, close})
        setDesignFont(button, QStringLiteral("Arial"), 9.75, true);
    close->setDefault(true);
    // Without runs there is nothing to print or export. This also covers a history that could not
    // be read, since the model is then empty.
    const bool any = !model_.runs().isEmpty();
    print->setEnabled(any);
    exportButton->setEnabled(any);
    // The this-> is needed: inside the constructor the plain name print means the button.
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { exportCsv(); });
    connect(close, &QPushButton::clicked, this, &Form::accept);

    // Comes after all controls are placed and the table is filled, and before the scale factors
    // are read for the chart's type size.
    scaleForm(*this, state, services_.desktop);
    // The chart draws its own text: it grows with the window like the other controls.
    chartPoints_ = 8.25 * std::min(scaleX(), scaleY());
    setChartFontSize(chartView_->chart(), chartPoints_);
    centreForm(*this, services_.desktop);
}

// Tells of a history problem when the screen first appears, be it from reading just now or one
// still waiting in the store from earlier.
void ProgressScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (problemShown_)
        return;
    // Set before the message opens, so that a further show event while it is up does not ask
    // again.
    problemShown_ = true;
    const HistoryProblem problem = store_.takeProblem();
    if (problem != HistoryProblem::None)
        services_.dialogs.message(historyProblemText(problem), msg::Icon::Exclamation);
}

// Builds the chart from model_ and the clock alone; it runs while chartView_ is still being made
// and must not use it. The chart owns the series and axes added to it, and the view takes over the
// chart.
QChart* ProgressScreen::makeChart() {
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* tests = new QLineSeries;
    tests->setName(QStringLiteral("Tests"));
    // A single test makes no line, so its point has to be drawn to be seen.
    tests->setPointsVisible(true);
    tests->setPen(QPen(QColor(0, 0, 160), 2));
    addPoints(tests, model_.tests());
    auto* practice = new QScatterSeries;
    practice->setName(QStringLiteral("Practice"));
    practice->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    practice->setMarkerSize(9);
    practice->setColor(QColor(0, 160, 0));
    addPoints(practice, model_.practice());
    auto* learning = new QScatterSeries;
    learning->setName(QStringLiteral("Learning"));
    learning->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    learning->setMarkerSize(8);
    learning->setColor(QColor(230, 140, 0));
    addPoints(learning, model_.learning());
    // The list type is spelled out because the pointers are of different classes. The order here
    // is also the order in the legend.
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{tests, practice, learning})
        chart->addSeries(series);

    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("d MMM yy"));
    const QDateTime today = services_.clock.now();
    // Without runs the axis covers the past week. Otherwise the first and last run give the span,
    // which is right only because runs are oldest first.
    QDateTime first = today.addDays(-7), last = today;
    if (!model_.runs().isEmpty()) {
        first = model_.runs().first().when;
        last = model_.runs().last().when;
    }
    // Whole days, with one either side to keep the first and last marks off the frame; a
    // short span gets a mark a day, so no two marks read as the same date.
    const QDateTime from = first.date().addDays(-1).startOfDay();
    // Two days on, because the last day itself ends at the start of the next. Runs on the 10th
    // alone give the 9th to the 12th at midnight.
    const QDateTime to = last.date().addDays(2).startOfDay();
    time->setRange(from, to);
    // One mark more than there are days, up to six: a span of 3 days gets 4 marks, and one of 5
    // days or more gets 6.
    time->setTickCount(int(std::min<qint64>(6, from.daysTo(to) + 1)));
    auto* percent = new QValueAxis;
    percent->setRange(0, 100);
    // Six marks from 0 to 100 fall on 0, 20, 40, 60, 80 and 100.
    percent->setTickCount(6);
    percent->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(percent, Qt::AlignLeft);
    // Series and axes must already belong to the chart when they are attached. Without this the
    // points would not follow the ranges set above.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(time);
        series->attachAxis(percent);
    }
    chart->setTitle(model_.runs().isEmpty() ? QStringLiteral("No spelling runs recorded yet")
                                            : QStringLiteral("Percent right"));
    return chart;
}

void ProgressScreen::fillTable() {
    const QList<MissedWord>& missed = model_.mostMissed();
    // The rows must exist first, as an item set outside the table's size is not taken. The table
    // owns the items it is given, and the rows keep the order of mostMissed().
    table_->setRowCount(int(missed.size()));
    for (int row = 0; row < missed.size(); ++row) {
        const MissedWord& w = missed[row];
        auto* times = new QTableWidgetItem(QString::number(w.timesWrong));
        times->setTextAlignment(Qt::AlignCenter);
        table_->setItem(row, 0, new QTableWidgetItem(w.word));
        table_->setItem(row, 1, times);
        table_->setItem(row, 2, new QTableWidgetItem(w.misspellings.join(QStringLiteral(", "))));
        table_->setItem(row, 3,
                        new QTableWidgetItem(w.lastRight.isNull() ? QStringLiteral("not yet")
                                                                  : shortDate(w.lastRight)));
    }
}

// Draws the window's own chart into a picture by laying it out anew for a moment. Though const, it
// changes the shared chart, so size and type size must both be put back before it returns.
QImage ProgressScreen::chartImage(const QSize& pixels) const {
    QImage image(pixels, QImage::Format_RGB32);
    // A new image holds undefined pixels, so it is filled before anything is drawn.
    image.fill(Qt::white);
    QChart* chart = chartView_->chart();
    const QRectF oldGeometry = chart->geometry();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Laid out at the picture's size and type size, not the window's, then put back.
    setChartFontSize(chart, 9);
    chart->resize(pixels);
    // Source and target are the same size, so one scene unit becomes one pixel and nothing is
    // stretched.
    chartView_->scene()->render(&painter, QRectF(QPointF(0, 0), pixels),
                                QRectF(QPointF(0, 0), pixels));
    painter.end();
    chart->setGeometry(oldGeometry);
    setChartFontSize(chart, chartPoints_);
    return image;
}

// Asks first, then prints the heading, the chart and the missed words in order. Any answer but OK
// leaves before the printer is started; a failed start or end gives the same message.
void ProgressScreen::print() {
    const QString& person = model_.person();
    if (services_.dialogs.message(QStringLiteral("This will print out ") + person +
                                      QStringLiteral("'s progress.\n\n"
                                                     " Please check that your printer is ready."),
                                  msg::Icon::Information, msg::OkCancel) != msg::Button::Ok)
        return;
    Printer& printer = services_.printer;
    if (!printer.begin()) {
        services_.dialogs.message(errorPrinting(), msg::Icon::Exclamation);
        return;
    }
    const double width = printer.pageWidth();
    const double height = printer.pageHeight();
    // Measures with the font set at that moment, so the font must be chosen before the call. A
    // text of 5 on a page 8 wide starts at 1.5; one wider than the page starts at 0 instead of
    // left of it.
    auto centred = [&](const QString& text) {
        printer.setX(std::max(0.0, (width - printer.textWidth(text)) / 2));
        printer.printLine(text);
    };
    printer.setFont(QStringLiteral("Arial"), 16, true);
    printer.setY(0);
    centred(QStringLiteral("Tarnwick's Spelling and Word Games  -  ") + person);
    printer.setFontSize(12);
    centred(QStringLiteral("Progress on  ") + longDate(services_.clock.now().date()));
    printer.printLine(QString());

    // The box is 16 to 9, like the 1120 by 630 picture, so the chart keeps its shape. A page 8
    // wide gives a box of 7.2 by 4.05 with a margin of 0.4 at each side.
    const QRectF box(0.05 * width, printer.y(), 0.9 * width, 0.9 * width * 9 / 16);
    printer.drawImage(chartImage(QSize(1120, 630)), box);
    printer.setY(box.bottom() + 0.5);

    const QList<MissedWord>& missed = model_.mostMissed();
    printer.setX(0.05 * width);
    printer.printLine(missed.isEmpty() ? QStringLiteral("No words misspelled yet.")
                                       : QStringLiteral("Words most often misspelled:"));
    printer.setFont(QStringLiteral("Arial"), 10, false);
    for (int i = 0; i < missed.size(); ++i) {
        // The index starts at 0, so the 21st word opens the second page however much room is left;
        // exactly 20 words need no second page. After that a new page starts once less than 1.0 of
        // the height remains.
        if (i == kFirstPageWords) {
            printer.newPage();
            printer.setY(0);
        } else if (i > kFirstPageWords && printer.y() > height - 1.0) {
            printer.newPage();
            printer.setY(0);
        }
        printer.setX(0.08 * width);
        printer.printLine(printedLine(i + 1, missed[i]));
    }
    printer.newPage();
    if (!printer.end())
        services_.dialogs.message(errorPrinting(), msg::Icon::Exclamation);
}

void ProgressScreen::exportCsv() {
    const QString suggested =
        QDir::home().filePath(model_.person() + QStringLiteral(" progress.csv"));
    const QString path = services_.dialogs.saveFile(QStringLiteral("CSV files (*.csv)"),
                                                    QStringLiteral("Export as CSV"), suggested);
    // An empty path means no file was chosen, so nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the chosen one only in commit(), so a
    // failure on the way leaves an older export as it was.
    QSaveFile file(path);
    const QByteArray bytes = model_.csv();
    // The steps run in this order and stop at the first that fails. A short write, or the -1 of an
    // error, differs from the size, so commit() is then not reached.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        services_.dialogs.message(QStringLiteral("The progress could not be saved as ") + path +
                                      QStringLiteral("."),
                                  msg::Icon::Exclamation);
}
