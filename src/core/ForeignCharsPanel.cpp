// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ForeignCharsPanel.h"

#include "Controls.h"
#include "Form.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
// This letter has no single-character capital ("SS" is two), and a label holds just one character,
// so setUpperCase() leaves it as it is.
const QChar kSharpS(0x00DF);
}

QString ForeignCharsPanel::characters() {
    // The place in this list is the letter's index, which also names its label and selects its
    // entry in labels_ and lit_. The array has no closing zero, so its length is passed to
    // fromUtf16().
    static const char16_t codes[kCount] = {224, 228, 225, 226, 223, 231, 233, 232, 234, 238,
                                           236, 241, 243, 246, 244, 242, 250, 249, 252, 237};
    return QString::fromUtf16(codes, kCount);
}

QList<int> ForeignCharsPanel::screenOrder() {
    // Index 19 (code 237) is shown right after index 10 (code 236), which keeps the accented forms
    // of i together. Each index must occur exactly once, or a label would be left unplaced.
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 11, 12, 13, 14, 15, 16, 17, 18};
}

ForeignCharsPanel::ForeignCharsPanel(Form& form, QPoint topLeft, int columns, QSize step)
    : QObject(&form) {
    const QString letters = characters();
    // All labels are made in index order before any is placed, since the screen order reaches 19
    // before 11.
    for (int i = 0; i < kCount; ++i)
        labels_.append(new Label(letters.at(i)));
    // Guards the remainder and division below against zero columns.
    columns = std::max(1, columns);
    const QList<int> order = screenOrder();
    for (int position = 0; position < kCount; ++position) {
        const int index = order.at(position);
        Label* label = labels_.at(index);
        // In five columns, position 11 holds index 19 and lands in column 11 % 5 = 1 of row 11 / 5
        // = 2.
        form.place(label, QStringLiteral("forsym(%1)").arg(index),
                   topLeft.x() + (position % columns) * step.width(),
                   topLeft.y() + (position / columns) * step.height(), kLabelWidth, kLabelHeight);
        form.setDesignFont(label, QStringLiteral("Arial"), 12, true);
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        paint(index, normal_);
    }
}

Label* ForeignCharsPanel::label(int index) const {
    // Null for an index out of range; press(), release() and isHighlighted() use this as their
    // range check.
    return index >= 0 && index < kCount ? labels_.at(index) : nullptr;
}

void ForeignCharsPanel::setTextBox(QLineEdit* box) {
    setTextBoxes({box});
}

void ForeignCharsPanel::setTextBoxes(const QList<QLineEdit*>& boxes) {
    // Boxes dropped from the list must stop reporting focus, or they could not be told apart from
    // unrelated watched objects. A box destroyed meanwhile has become null in its QPointer and is
    // skipped.
    for (const QPointer<QLineEdit>& old : boxes_)
        if (old)
            old->removeEventFilter(this);
    boxes_.clear();
    current_ = nullptr;
    for (QLineEdit* box : boxes) {
        if (!box)
            continue;
        boxes_.append(box);
        box->installEventFilter(this);
        // The first box that is not null receives letters until another gets the focus. With no
        // usable box, current_ stays null and press() writes nowhere.
        if (!current_)
            current_ = box;
    }
}

void ForeignCharsPanel::setColours(const QColor& normal, const QColor& highlight,
                                   const QColor& text) {
    normal_ = normal;
    highlight_ = highlight;
    text_ = text;
    for (int i = 0; i < kCount; ++i)
        paint(i, lit_.at(i) ? highlight_ : normal_);
}

void ForeignCharsPanel::setVisible(bool visible) {
    for (Label* label : labels_)
        label->setVisible(visible);
}

void ForeignCharsPanel::setUpperCase(bool upper) {
    upper_ = upper;
    const QString letters = characters();
    for (int i = 0; i < kCount; ++i) {
        const QChar c = letters.at(i);
        // Built from the small letters on each call, so repeated calls give the same result.
        // press() sends the caption, so this also decides the case of the letters that go out.
        labels_.at(i)->setCaption(upper && c != kSharpS ? c.toUpper() : c);
    }
}

QString ForeignCharsPanel::toggleCase(const QString& caption) {
    QString next;
    if (caption == QLatin1String("Upper Case")) {
        setUpperCase(true);
        next = QStringLiteral("Lower Case");
    } else if (caption == QLatin1String("Lower Case")) {
        setUpperCase(false);
        next = QStringLiteral("Upper Case");
    } else {
        return caption;
    }
    // Clicking the toggle may have taken the focus from the box. A panel without a box has nothing
    // to restore.
    if (current_)
        current_->setFocus();
    return next;
}

void ForeignCharsPanel::attachCaseButton(QAbstractButton* button) {
    if (!button)
        return;
    // The button's own caption is the toggle's memory, so it must already match the letters when
    // it is attached.
    connect(button, &QAbstractButton::clicked, this,
            [this, button] { button->setText(toggleCase(button->text())); });
}

void ForeignCharsPanel::press(int index) {
    if (!label(index) || lit_.at(index))
        return;
    // Marked and painted before the signal, so a slot that calls clearHighlights() has the last
    // word on the highlight.
    lit_[index] = true;
    paint(index, highlight_);
    const QChar c = labels_.at(index)->text().at(0);
    // Sent whether a receiver, a box or neither takes the letter, and before either gets it: a
    // slot that reads the text box still finds the old text.
    emit characterPressed(c);
    if (receiver_) {
        receiver_(c);
        return;
    }
    if (!current_)
        return;
    // Adds at the end of the text, wherever the cursor was.
    current_->setText(current_->text() + c);
    current_->setFocus();
    current_->end(false);
}

void ForeignCharsPanel::release(int index) {
    // While holding, a release changes nothing, so the letter stays lit and press() refuses it
    // until clearHighlights().
    if (!label(index) || hold_)
        return;
    lit_[index] = false;
    paint(index, normal_);
}

bool ForeignCharsPanel::isHighlighted(int index) const {
    return label(index) && lit_.at(index);
}

void ForeignCharsPanel::clearHighlights() {
    for (int i = 0; i < kCount; ++i) {
        lit_[i] = false;
        paint(i, normal_);
    }
}

// Serves both the text boxes, whose focus selects current_, and the labels, whose left button
// presses and releases letters. It returns false throughout, so the watched widgets still handle
// their own events.
bool ForeignCharsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const QPointer<QLineEdit>& box : boxes_)
            if (box == watched)
                current_ = box;
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    // Text boxes are watched too; for them the cast gives null, which is not in labels_, so the
    // index is -1 and the click is left alone.
    const int index = int(labels_.indexOf(qobject_cast<Label*>(watched)));
    if (index < 0)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        press(index);
    else
        release(index);
    return false;
}

// The leading :: reaches the free function; inside the class the plain name would find the member
// setColours().
void ForeignCharsPanel::paint(int index, const QColor& face) {
    ::setColours(labels_.at(index), face, text_);
}
