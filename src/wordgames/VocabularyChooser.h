// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kvtml.h"

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

/// "Add lists from installed vocabularies…": the desktop's vocabulary files by title, each
/// with a tick box (`vocabList`); "Add" (`vocabAdd`, usable once one is ticked) closes with
/// the ticked files, "Cancel" (`vocabCancel`) without.
class VocabularyChooser : public QDialog {
    Q_OBJECT
  public:
    explicit VocabularyChooser(const QList<kvtml::Installed>& vocabularies,
                               QWidget* parent = nullptr);

    /// The paths of the ticked vocabularies, in the list's order.
    QStringList chosenPaths() const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    class TickStyle;
    void fitToFont();

    QListWidget* list_ = nullptr;
    TickStyle* ticks_ = nullptr; ///< the list's tick boxes, sized to its letters
    QPushButton* add_ = nullptr;
};
