// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QStringList>

struct AppState;
struct Services;

/// One of the five spelling-rule windows (`plural`, `Prefix`, `suffix`, `wordenda`,
/// `wordendb`): fixed texts in coloured groups on light green, headings larger, and an
/// "OK" button at the bottom that closes it (click or Enter). Shown modally.
class RuleScreen : public Form {
    Q_OBJECT
  public:
    /// formName: one of the five names above; anything else gives an empty window.
    RuleScreen(AppState& state, Services& services, const QString& formName,
               QWidget* parent = nullptr);

    /// The texts of the window in reading order (side-by-side columns last, one item a line).
    QStringList texts() const { return texts_; }
    /// The lines shown as headings (the title first).
    QStringList headings() const { return headings_; }

    /// The five form names.
    static QStringList formNames();

  private:
    QStringList texts_;
    QStringList headings_;
};

/// The spelling screen's "Spelling &Rules" menu: opens the window for the entry, modally over
/// `over`. entryName is the menu caption ("&Vowel and Consonant", "i before &e", "&Plurals",
/// "Pre&fixes", "&Suffixes", "Word endings &1", "Word endings &2"; with or without the "&")
/// or a form name. Returns false for an entry it does not know.
bool openRuleScreen(AppState& state, Services& services, const QString& entryName,
                    QWidget* over = nullptr);
