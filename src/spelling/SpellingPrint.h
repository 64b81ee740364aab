// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>

class Printer;

/// The page of a printed list, once Printer::begin() has started the document: Arial bold,
/// the position at the top, 14 points, then the size taken from the page (0.65 x the width
/// in centimetres on a landscape page, 13/24 x the height on a portrait one). Callers keep
/// printer.fontSize() afterwards as their normal size.
void setUpPrintPage(Printer& printer);
/// The first line of a page: one empty line in the current font.
void startPrintPage(Printer& printer);
/// Prints text as one line: alignment 0 right-aligned, 1 left-aligned, 2 centred.
void printAligned(Printer& printer, const QString& text, int alignment);
