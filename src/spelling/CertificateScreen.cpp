// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CertificateScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "PictureButton.h"
#include "Printer.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QLocale>
#include <QPointer>
#include <QTimer>

namespace {
// Builds the certificate window, plays a fanfare after its first paint and can print a picture of
// the window. The constructor places the controls, scales the form, and then sets the texts and
// the final button positions from the test results and the print option. printClicked() prepares
// the window for its picture and restores it afterwards, while printCertificateImage() takes the
// picture, sizes it and sends it to the printer. Positions are design units in twips; the printed
// size is worked out in centimetres.
constexpr int kOkSlot = 3;
constexpr int kPrintSlot = 6;
constexpr double kTwipsPerCm = 567.0;
constexpr int kOkLeft = 3068, kOkWidth = 1200, kButtonTop = 2850, kButtonHeight = 450;
} // namespace

CertificateScreen::CertificateScreen(const ExerciseResults& results, AppState& state,
                                     Services& services, SoundPlayer& sound, QWidget* parent)
    : Form(QStringLiteral("wingrat"), 7425, 4020,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), sound_(sound) {
    setWindowTitle(programTitle());
    setColours(this, QColor(192, 255, 192));

    auto* picture = place(new Image, QStringLiteral("picture1"), 300, 240, 1560, 1900);
    picture->setPicture(QStringLiteral(":/pictures/certificate-rosette.svg"));

    auto* heading = place(new Label, QStringLiteral("Label2"), 2040, 120, 5100, 660);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Times New Roman"), 26.25, true, true);
    setColours(heading, {}, QColor(0, 0, 255));

    auto* welldone = place(new Label(QStringLiteral("Well Done")), QStringLiteral("Label3"), 2040,
                           900, 5100, 540);
    welldone->setAlignment(Qt::AlignCenter);
    setDesignFont(welldone, QStringLiteral("Arial"), 20.25, true);
    setColours(welldone, {}, QColor(255, 0, 0));

    auto* name = place(new Label, QStringLiteral("Label1"), 2040, 1500, 5100, 480);
    name->setAlignment(Qt::AlignCenter);
    setDesignFont(name, QStringLiteral("Arial"), 18, true, true);
    setColours(name, {}, QColor(255, 0, 0));

    date_ = place(new Label, QStringLiteral("Label4"), 0, 2220, 7335, 390);
    date_->setAlignment(Qt::AlignCenter);
    setDesignFont(date_, QStringLiteral("Arial"), 12.75, true);
    setColours(date_, {}, QColor(128, 0, 128));

    ok_ = place(new PictureBox, QStringLiteral("Picture5(3)"), kOkLeft, kButtonTop, kOkWidth,
                kButtonHeight);
    print_ =
        place(new PictureBox, QStringLiteral("Picture5(6)"), 1020, kButtonTop, 2000, kButtonHeight);
    for (PictureBox* box : {ok_, print_}) {
        setDesignFont(box, QStringLiteral("Arial"), 9.75, true);
        box->setBackColour(QColor(192, 192, 192));
        box->setForeColour(QColor(0, 0, 128));
    }
    print_->hide();

    printing_ = place(new Label(QStringLiteral("Printing  --  please be patient.")),
                      QStringLiteral("Label22"), 0, 3420, 7335, 330);
    printing_->setAlignment(Qt::AlignCenter);
    setDesignFont(printing_, QStringLiteral("Arial"), 12, true);
    setColours(printing_, {}, QColor(0, 0, 255));
    printing_->hide();

    connectPictureButton(state_, services_.desktop, kOkSlot, ok_, [this] { okClicked(); });
    connectPictureButton(state_, services_.desktop, kPrintSlot, print_, [this] { printClicked(); });

    // Load, in order.
    const QString date =
        QLocale(QLocale::English).toString(services_.clock.now().date(), QStringLiteral("d MMMM"));
    scaleForm(*this, state_, services_.desktop);
    centreForm(*this, services_.desktop);
    // The captions must be set up before drawButton() draws the slots, and the slot numbers must
    // match those given to connectPictureButton().
    setupButton(state_, kOkSlot, QStringLiteral("OK"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    setupButton(state_, kPrintSlot, QStringLiteral("Print Certificate"), 2,
                QStringLiteral("center"), QStringLiteral("center"));
    drawButton(state_, kOkSlot, *ok_);
    drawButton(state_, kPrintSlot, *print_);
    const QString lower = results.person.toLower();
    const bool wordList = lower == QLatin1String("easy") || lower == QLatin1String("medium") ||
                          lower == QLatin1String("hard");
    // A built-in list or a group is no child to congratulate, and neither is an empty name. "Hard"
    // and "Group 2" both leave the name label blank, and "Well done!" then carries the exclamation
    // mark that otherwise follows the name.
    if (!wordList && !lower.startsWith(QLatin1String("group")) && !results.displayName.isEmpty())
        name->setText(results.displayName + QStringLiteral("!"));
    else
        welldone->setText(QStringLiteral("Well done!"));
    date_->setText(QStringLiteral("You got all your spellings right on ") + date);
    heading->setText(QStringLiteral("Test Result"));
    // Both buttons move right by the width of OK to stay near the middle as a pair: Print goes
    // from 1020 to 2220 and ends at 4220, just before OK, which goes from 3068 to 4268.
    if (state_.printCertificate) {
        print_->show();
        for (PictureBox* box : {ok_, print_}) {
            const QRect r = designRect(box);
            moveControl(box, r.translated(kOkWidth, 0));
        }
    }
}

void CertificateScreen::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    if (fanfarePlayed_)
        return;
    // Set before the timer is queued, so that further repaints cannot queue a second fanfare.
    fanfarePlayed_ = true;
    // The fanfare holds the thread while it plays. A repaint before the window is mapped
    // reaches no screen, so it starts once the window has painted for real and the picture
    // has gone out.
    QPointer<CertificateScreen> self(this);
    // The window may be gone or closing by the time the timer fires; the fanfare is then left out.
    QTimer::singleShot(0, this, [this, self] {
        if (!self || isClosing())
            return;
        sound_.playFanfare();
    });
}

void CertificateScreen::okClicked() {
    sound_.playClick();
    // The visit to Spelling ends: the next one starts without a name.
    state_.nameSelected = false;
    state_.currentName.clear();
    accept();
}

void CertificateScreen::showButtons(bool shown) {
    ok_->setVisible(shown);
    // The print button comes back only under its option; otherwise restoring the buttons would
    // reveal one that was never offered.
    print_->setVisible(shown && state_.printCertificate);
}

void CertificateScreen::printClicked() {
    sound_.playClick();
    services_.dialogs.message(QStringLiteral("Please check that your printer is ready."),
                              msg::Icon::Information);
    setCursor(Qt::WaitCursor);
    // The buttons would show in the picture, so they are hidden until printing is over.
    showButtons(false);
    const QRect at = designRect(date_);
    // The date slides into the space the buttons leave: a height of 390 gives 390 / 1.5 = 260
    // twips down, from 2220 to 2480. The old rectangle is put back afterwards, whether or not
    // printing worked.
    const int drop = int(at.height() / 1.5);
    moveControl(date_, at.translated(0, drop));
    printCertificateImage();
    moveControl(date_, at);
    showButtons(true);
    printing_->hide();
    unsetCursor();
}

void CertificateScreen::printError() {
    // The buttons return before the message opens. errorShown_ limits a print to one message and
    // is reset when the next print begins.
    showButtons(true);
    if (errorShown_)
        return;
    errorShown_ = true;
    services_.dialogs.message(QStringLiteral("Error - unable to print certificate."),
                              msg::Icon::Exclamation);
}

void CertificateScreen::printCertificateImage() {
    errorShown_ = false;
    // The window itself, drawn into a picture: the clipboard is left alone.
    const QImage picture = grab().toImage();
    printing_->show();
    // Lets the notice appear on the screen before the printer work occupies the thread.
    services_.desktop.processEvents();
    Printer& printer = services_.printer;
    if (!printer.begin()) {
        printError();
        return;
    }
    printer.printLine(QString());
    // Reckoned from the design size, so that the print is the same on every display.
    const double windowWidth = designSize().width() / kTwipsPerCm;
    const double windowHeight = designSize().height() / kTwipsPerCm;
    const double pageWidth = printer.pageWidth();
    // A design size of 7425 by 4020 twips is about 13.1 by 7.09 cm. On a page 19 cm wide, more
    // than 1.1 * 13.1 = 14.4, the picture fills the width and is 7.09 * 19 / 13.1 = 10.29 cm high.
    // On a page of 14 cm it stays 14.4 cm wide, and the negative left edge spreads the excess over
    // both sides.
    double width = 0, height = 0;
    if (pageWidth > 1.1 * windowWidth) {
        width = pageWidth;
        height = windowHeight * pageWidth / windowWidth;
    } else {
        width = 1.1 * windowWidth;
        height = 1.1 * windowHeight;
    }
    // Whole twips, as the page is laid out.
    width = std::round(width * kTwipsPerCm) / kTwipsPerCm;
    height = std::round(height * kTwipsPerCm) / kTwipsPerCm;
    printer.drawImage(picture,
                      QRectF((pageWidth - width) / 2, printer.pageHeight() / 40, width, height));
    // A failure can also come to light when the job is finished, so the end is checked like the
    // beginning.
    if (!printer.end())
        printError();
}
