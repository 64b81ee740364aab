// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickerInstruction.h"

#include "Controls.h"
#include "Form.h"

// Puts a centred label at the top of a picker that follows the window title; it starts 30 twips
// down and is 30 shorter, so its lower edge falls exactly at kInstructionTwips.
Label* placeInstruction(Form& form, int left, int width) {
    auto* label = form.place(new Label(form.windowTitle()), QStringLiteral("Instruction"), left, 30,
                             width, kInstructionTwips - 30);
    form.setDesignFont(label, QStringLiteral("Arial"), 9.75, true);
    setColours(label, {}, QColor(0, 0, 128));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QObject::connect(&form, &QWidget::windowTitleChanged, label, &QLabel::setText);
    return label;
}
