// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageCard.h"

#include "Controls.h"
#include "Scale.h"
#include "Services.h"

#include <QPushButton>

// Builds the small message card and fills it in. The constructor places the heading, the text and
// the OK button with a light green ground, then scales and centres the window. showMessageCard
// makes a card on the stack, sets its strings and colour, and holds it there until the modal call
// ends, so a caller keeps no pointer to it.
MessageCard::MessageCard(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("element"), 4605, 2685,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent) {
    setWindowTitle(QStringLiteral("Tarnwick's Spelling and Word Games"));
    setBackground(bgr(0x00C0FFC0));

    heading_ = place(new Label, QStringLiteral("Label2"), 120, 90, 4260, 420);
    heading_->setAlignment(Qt::AlignCenter);
    setDesignFont(heading_, QStringLiteral("Arial"), 15, true);
    setColours(heading_, {}, bgr(0x000000FF));
    heading_->setAttribute(Qt::WA_TranslucentBackground);

    text_ = place(new Label, QStringLiteral("Label1"), 180, 540, 4140, 1260);
    text_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text_->setWordWrap(true);
    setDesignFont(text_, QStringLiteral("Arial"), 9.75, true);
    text_->setAttribute(Qt::WA_TranslucentBackground);

    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 1755, 1860,
                     975, 375);
    setDesignFont(ok, QStringLiteral("Arial"), 9.75, true);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    scaleForm(*this, state, services.desktop);
    centreForm(*this, services.desktop);
}

void MessageCard::setHeading(const QString& heading) {
    // A menu caption's "&" marks its access key: the next letter shows underlined.
    QString shown;
    bool underlined = false;
    // Builds the heading as HTML. "Fish && &Chips" becomes "Fish &amp; <u>C</u>hips". A lone "&"
    // at the very end has no letter to mark, so it is shown as an ampersand.
    for (qsizetype i = 0; i < heading.size(); ++i) {
        const QChar c = heading.at(i);
        if (c == QLatin1Char('&') && i + 1 < heading.size()) {
            const QChar next = heading.at(++i);
            if (next == QLatin1Char('&')) {
                shown += QStringLiteral("&amp;");
                continue;
            }
            shown += QStringLiteral("<u>") + QString(next).toHtmlEscaped() + QStringLiteral("</u>");
            underlined = true;
            continue;
        }
        shown += QString(c).toHtmlEscaped();
    }
    heading_->setTextFormat(underlined ? Qt::RichText : Qt::PlainText);
    // Plain text must not carry HTML entities, which would show as typed. So the escaped string is
    // dropped and the heading is taken afresh: "Fish && Chips" shows as "Fish & Chips".
    if (!underlined) {
        shown = heading;
        shown.replace(QLatin1String("&&"), QStringLiteral("&"));
    }
    heading_->setText(shown);
}

void MessageCard::setText(const QString& text) {
    text_->setText(text);
}

void MessageCard::setBackground(const QColor& colour) {
    setColours(this, colour);
}

void showMessageCard(AppState& state, Services& services, const QString& heading,
                     const QString& text, QWidget* parent, const QColor& background) {
    MessageCard card(state, services, parent);
    card.setHeading(heading);
    card.setText(text);
    // The default argument is an invalid colour, which leaves the constructor's green in place.
    if (background.isValid())
        card.setBackground(background);
    card.showModal();
}
