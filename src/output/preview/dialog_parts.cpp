/*
 * Supplies the frame and the page choice that the small dialogs are built from. A caller creates
 * the dialog, fills its body and then calls ask(), which blocks until the user answers. The page
 * choice keeps its option and text box in step and gives its answer as text.
 */
#include "output/preview/dialog_parts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pdvex {

SmallDialog::SmallDialog(const QString& name, const QString& caption)
    : QDialog(QApplication::activeWindow()), body_(new QVBoxLayout(this)) {
    setObjectName(name);
    setWindowTitle(caption);
    body_->setContentsMargins(20, 18, 20, 16);
    body_->setSpacing(14);
    // The dialog follows its content's size hint and cannot be resized by the user.
    body_->setSizeConstraint(QLayout::SetFixedSize);
}

// Call this once, after the content is added: it appends the button row to the end of the body.
bool SmallDialog::ask(const QString& acceptCaption, const QString& rejectCaption) {
    auto* first = named("Command1", new QPushButton(acceptCaption));
    auto* second = named("Command2", new QPushButton(rejectCaption));
    auto* buttons = new QHBoxLayout;
    body_->addLayout(buttons);
    buttons->setSpacing(8);
    buttons->addStretch();
    for (QPushButton* button : {first, second}) {
        button->setMinimumSize(110, 32);
        buttons->addWidget(button);
    }
    first->setDefault(true);
    connect(first, &QPushButton::clicked, this, &QDialog::accept);
    connect(second, &QPushButton::clicked, this, &QDialog::reject);
    return exec() == Accepted;
}

PageScopeChoice::PageScopeChoice(const QString& rangeCaption, int digits, const QString& hint,
                                 const QString& proposal) {
    setObjectName("Optiongroup1");
    auto* all = named("Option1", new QRadioButton("全部", this));
    some_ = named("Option2", new QRadioButton(rangeCaption, this));
    range_ = named("Text1", new QLineEdit(this));
    all->setChecked(true);
    // For 3 digits the mask is "000-000". Its places may stay blank, but the dash is fixed, so a
    // chosen range contains one even when nothing is typed.
    range_->setInputMask(QString(digits, '0') + '-' + QString(digits, '0'));
    // Keeps an input method from composing characters where only digits fit.
    range_->setAttribute(Qt::WA_InputMethodEnabled, false);
    range_->setEnabled(false);
    // The box must be enabled before it can take the focus. The proposal is put in again each time
    // the option is chosen, replacing what was typed.
    connect(some_, &QRadioButton::toggled, this, [this, proposal](bool chosen) {
        range_->setEnabled(chosen);
        if (!chosen)
            return;
        if (!proposal.isEmpty())
            range_->setText(proposal);
        range_->setFocus();
        range_->selectAll();
    });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->addWidget(all, 0, 0);
    grid->addWidget(some_, 1, 0);
    grid->addWidget(range_, 1, 1, Qt::AlignLeft);
    grid->addWidget(named("Label1", new QLabel(hint)), 2, 1);
    grid->setColumnStretch(1, 1);
}

QString PageScopeChoice::scope() const {
    return some_->isChecked() ? range_->text() : QString();
}

} // namespace pdvex
