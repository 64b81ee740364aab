// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyChooser.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

/// The item view's tick boxes at a size of our choosing; the rest as the desktop draws it.
class VocabularyChooser::TickStyle : public QProxyStyle {
  public:
    // In pixels. fitToFont() changes it while the style is in use, which is why it is a plain
    // public member.
    int size = 13;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return size;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

VocabularyChooser::VocabularyChooser(const QList<kvtml::Installed>& vocabularies, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("vocabchooser"));
    setWindowTitle(QStringLiteral("Add lists from installed vocabularies"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("Tick the vocabularies that should become word lists "
                                            "for the games:"));
    label->setObjectName(QStringLiteral("vocabLabel"));
    label->setWordWrap(true);
    layout->addWidget(label);

    // setStyle() does not take ownership of a style, so the dialog is made its parent and frees
    // it.
    ticks_ = new TickStyle;
    ticks_->setParent(this);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("vocabList"));
    for (const kvtml::Installed& v : vocabularies) {
        auto* item = new QListWidgetItem(v.title, list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        // The row shows only the title, so the path is kept in the item's data, from where
        // chosenPaths() reads it back.
        item->setData(Qt::UserRole, v.path);
        item->setToolTip(v.path);
    }
    layout->addWidget(list_);

    auto* buttons = new QDialogButtonBox;
    add_ = buttons->addButton(QStringLiteral("Add"), QDialogButtonBox::AcceptRole);
    add_->setObjectName(QStringLiteral("vocabAdd"));
    add_->setEnabled(false);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("vocabCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The ticks are looked through again after every item change, so Add is also disabled once the
    // last tick is taken away. Connecting after the rows are filled keeps the filling itself from
    // calling this.
    connect(list_, &QListWidget::itemChanged, this,
            [this] { add_->setEnabled(!chosenPaths().isEmpty()); });
    // Comes last because it uses both ticks_ and list_.
    fitToFont();
}

void VocabularyChooser::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Handles a font given to the dialog after it was built; the base class has already dealt with
    // the event.
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

void VocabularyChooser::fitToFont() {
    // The tick boxes and the window grow with the letters (the caller may give the screen's).
    const QFontMetrics metrics(font());
    // Three quarters of the letter height, but at least 13: a height of 16 would give 12 and is
    // raised to 13, while 24 gives 18.
    ticks_->size = std::max(13, metrics.height() * 3 / 4);
    // Setting the style again makes the list measure its tick boxes with the new size.
    list_->setStyle(ticks_);
    resize(metrics.averageCharWidth() * 48, metrics.height() * 16);
}

// Goes through the rows from the top, so the result has the list's order; it is empty when nothing
// is ticked.
QStringList VocabularyChooser::chosenPaths() const {
    QStringList paths;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            paths << list_->item(i)->data(Qt::UserRole).toString();
    return paths;
}
