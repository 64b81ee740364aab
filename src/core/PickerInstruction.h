// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Form;
class Label;

/// A picker's title is its instruction ("Click on your choice"). Many desktops shorten the
/// title bar and children don't read it, so the picker shows it again along its top edge, in
/// a strip this high; the controls sit below it.
constexpr int kInstructionTwips = 450;

/// Places the label "Instruction" across the top of form, width twips wide from left, showing
/// the window title and following every change of it.
Label* placeInstruction(Form& form, int left, int width);
