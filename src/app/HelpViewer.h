// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "HelpFile.h"

class Label;
class QListWidget;
class QListWidgetItem;
struct AppState;
struct Services;

/// The help viewer: the entries of the help file of state.helpTopic as an index, and the
/// text of the clicked entry beside it.
class HelpViewer : public Form {
    Q_OBJECT
  public:
    HelpViewer(AppState& state, Services& services, QWidget* parent = nullptr);
    const QVector<HelpEntry>& entries() const { return entries_; }

  private:
    void showEntry(QListWidgetItem* row);
    QVector<HelpEntry> entries_;
    QListWidget* index_ = nullptr;
    Label* title_ = nullptr;
    Label* text_ = nullptr;
};

/// Sets the help topic and shows its viewer modally over parent.
void openHelp(AppState& state, Services& services, int topic, QWidget* parent = nullptr);
