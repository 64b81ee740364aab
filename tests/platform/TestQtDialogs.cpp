// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "QtServices.h"
#include "WhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Checks the message box the program puts up and the answer it gives back, with no person there to
// press anything. Because message() returns only once the box is closed, the test first hands
// whenShown() a callback, which looks the open box over and presses the row's button; the returned
// value is compared after that. Labels are checked for the same plain text rule.
class TestQtDialogs : public QObject {
    Q_OBJECT
  private slots:
    // Each row gives what is asked for, then what the Qt box must show, then the button to press
    // and the answer due. In "question yes" the caller asks for Icon::Question with YesNo, the box
    // must show QMessageBox::Question with Yes and No, Yes is pressed, and msg::Button::Yes must
    // come back. Values must be streamed in the order of the columns.
    void messageShowsIconButtonsAndGivesPressedButton_data() {
        QTest::addColumn<int>("iconAsked");
        QTest::addColumn<int>("buttonsAsked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel;
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        using msg::Icon;
        const int okOnly = msg::OkOnly, okCancel = msg::OkCancel;
        const int yesNo = msg::YesNo;
        QTest::newRow("plain") << int(Icon::None) << okOnly << "" << int(QMessageBox::NoIcon) << ok
                               << ok << int(msg::Button::Ok);
        QTest::newRow("stop") << int(Icon::Stop) << okOnly << "" << int(QMessageBox::Critical) << ok
                              << ok << int(msg::Button::Ok);
        QTest::newRow("question yes")
            << int(Icon::Question) << yesNo << "" << int(QMessageBox::Question) << (yes | no) << yes
            << int(msg::Button::Yes);
        QTest::newRow("exclamation no")
            << int(Icon::Exclamation) << yesNo << "" << int(QMessageBox::Warning) << (yes | no)
            << no << int(msg::Button::No);
        // The title's leading space is part of the value and must reach the window title
        // unchanged.
        QTest::newRow("titled") << int(Icon::Exclamation) << okOnly << " Error"
                                << int(QMessageBox::Warning) << ok << ok << int(msg::Button::Ok);
        QTest::newRow("information cancel")
            << int(Icon::Information) << okCancel << "" << int(QMessageBox::Information)
            << (ok | cancel) << cancel << int(msg::Button::Cancel);
    }
    void messageShowsIconButtonsAndGivesPressedButton() {
        QFETCH(int, iconAsked);
        QFETCH(int, buttonsAsked);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        // Text a person typed: shown as it is, never read as markup.
        const QString text = QStringLiteral("You have chosen '<b>X1' as your password. OK?");
        // Without this flag a box that never appeared would leave the checks in the callback unrun
        // and unnoticed.
        bool seen = false;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            seen = true;
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->windowTitle(),
                     title.isEmpty() ? QStringLiteral("Tarnwick's Spelling and Word Games v3.2")
                                     : title);
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(int(box->standardButtons()), buttons);
            // Pressing comes last, as it closes the box and lets message() return.
            box->button(QMessageBox::StandardButton(press))->click();
        });
        QtDialogs dialogs;
        QCOMPARE(int(dialogs.message(text, msg::Icon(iconAsked),
                                     msg::Buttons::fromInt(buttonsAsked), title)),
                 result);
        QVERIFY(seen);
    }

    void labelsShowMarkupAsText() {
        Label label(QStringLiteral("<i>cat</i>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "TestQtDialogs.moc"
