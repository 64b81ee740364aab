// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>

/// Made first thing in a callback that answers a real modal dialog: when the callback ends,
/// the dialog that was up is closed if it is still open. A failed check returns from the
/// callback early, and the test then goes on to fail at once instead of waiting with the
/// dialog open until the suite's timeout.
class ModalGuard {
  public:
    ModalGuard() : dialog_(QApplication::activeModalWidget()) {}
    ~ModalGuard() {
        if (!dialog_ || !dialog_->isVisible())
            return;
        if (auto* d = qobject_cast<QDialog*>(dialog_.data()))
            d->done(QDialog::Rejected); // closes even where the close box is refused
        else
            dialog_->close();
    }
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;

  private:
    QPointer<QWidget> dialog_;
};
