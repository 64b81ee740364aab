// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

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

    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("vocabList"));
    for (const kvtml::Installed& v : vocabularies) {
        auto* item = new QListWidgetItem(v.title, list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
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
    connect(list_, &QListWidget::itemChanged, this,
            [this] { add_->setEnabled(!chosenPaths().isEmpty()); });
    resize(420, 360);
}

QStringList VocabularyChooser::chosenPaths() const {
    QStringList paths;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            paths << list_->item(i)->data(Qt::UserRole).toString();
    return paths;
}
