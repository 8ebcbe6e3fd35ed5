/*
 * Lays out captions and editors in a two-column grid and keeps them in step with the properties
 * behind them. A factory such as text() or number() creates an editor, binds a refresher that
 * loads the value, and connects the user's input to enter(), which stores it. refresh() runs the
 * refreshers in the order they were added. Each refresher keeps a copy of the condition in
 * applies_ at that moment, so a condition must be set before its editors are made.
 */
#include "output/designer/property_form.h"

#include "framework/messages.h"
#include "framework/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace pdvex::designer {
namespace {

QComboBox* newCombo() {
    auto* combo = new QComboBox;
    // Long entries, such as font names, do not widen the combo and with it the form.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMaxVisibleItems(16);
    return combo;
}

/// Leaves the caret alone while the user types.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() == text)
        return;
    edit->setText(text);
    edit->setCursorPosition(0);
}

} // namespace

PropertyForm::PropertyForm() : grid_(new QGridLayout) {
    grid_->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid_);
    column->addStretch();
}

void PropertyForm::refresh() {
    for (const auto& refresher : refreshers_)
        refresher();
}

void PropertyForm::addRow(const QString& caption, QWidget* editor) {
    auto* label = new QLabel(caption);
    // The row is read once, before anything is added; reading it again for the editor would place
    // that one row lower than its caption.
    const int row = grid_->rowCount();
    grid_->addWidget(label, row, 0, Qt::AlignRight);
    grid_->addWidget(editor, row, 1);
    showOnlyWhileItApplies(label);
    showOnlyWhileItApplies(editor);
}

void PropertyForm::addRow(const QString& caption, std::initializer_list<QWidget*> editors) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    for (QWidget* editor : editors)
        layout->addWidget(editor, 1);
    addRow(caption, row);
}

void PropertyForm::addNote(const QString& text) {
    addNote([text] { return text; });
}

void PropertyForm::addNote(std::function<QString()> text) {
    auto* note = new QLabel;
    // The text is computed again at each refresh, but only while the note applies.
    bind(note, {}, [=] { note->setText(text()); });
    note->setWordWrap(true);
    note->setStyleSheet("color: " + kFaintInk.name());
    grid_->addWidget(note, grid_->rowCount(), 0, 1, 2);
    showOnlyWhileItApplies(note);
}

void PropertyForm::showOnlyWhileItApplies(QWidget* widget) {
    refreshers_.push_back([widget, applies = applies_] { widget->setVisible(applies()); });
}

// The blocker keeps a refresh from looking like input, which would write the value back through
// enter(). `show` runs only while the condition holds, because the getter may need what the
// condition tests, such as a selected item.
void PropertyForm::bind(QWidget* editor, const QString& name, std::function<void()> show) {
    editor->setObjectName(name);
    refreshers_.push_back([editor, show = std::move(show), applies = applies_] {
        const QSignalBlocker quiet(editor);
        if (applies())
            show();
    });
}

// When the setter throws, the editor still shows the refused value; refresh() brings back the one
// in effect.
template <class Value>
void PropertyForm::enter(const Property<Value>& property, const Value& value) {
    if (!reportingErrors([&] { property.set(value); }))
        refresh();
}

QWidget* PropertyForm::text(const Property<QString>& property, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setPlaceholderText(hint);
    bind(edit, property.name, [=] { showText(edit, property.get()); });
    // textEdited reports typing only, not setText().
    connect(edit, &QLineEdit::textEdited, this, [=, this](const QString& text) { enter(property, text); });
    return edit;
}

QWidget* PropertyForm::suggestedText(const Property<QString>& property,
                                     std::function<QStringList()> suggestions) {
    QComboBox* combo = newCombo();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // A completer would extend the typed text by itself, and each change of the text is stored.
    combo->setCompleter(nullptr);
    bind(combo, property.name, [=] {
        // Rebuilding the list resets the text and the caret, so it waits until the user has left
        // the combo.
        if (!combo->hasFocus()) {
            combo->clear();
            combo->addItems(suggestions());
        }
        showText(combo->lineEdit(), property.get());
    });
    // This signal covers both typing and picking an entry from the list.
    connect(combo, &QComboBox::editTextChanged, this,
            [=, this](const QString& text) { enter(property, text); });
    return combo;
}

QWidget* PropertyForm::number(const Property<double>& property, double least, double most, int decimals,
                              const QString& unit) {
    auto* box = new QDoubleSpinBox;
    box->setDecimals(decimals);
    box->setRange(least, most);
    box->setSingleStep(decimals == 0 ? 1 : decimals == 1 ? 0.5 : 0.05);
    box->setSuffix(unit);
    box->setAlignment(Qt::AlignRight);
    // Typing 125 reports 125 once, when the entry ends, and not 1 and 12 on the way.
    box->setKeyboardTracking(false);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    bind(box, property.name, [=] { box->setValue(property.get()); });
    // The condition comes first, since the box may report after its property has ceased to apply.
    // Comparing texts protects finer values: with two decimals, 12.346 shows as 12.35, and leaving
    // the box must not replace it by 12.35.
    connect(box, &QDoubleSpinBox::valueChanged, this, [=, this, applies = applies_](double value) {
        // Leaving the box repeats its value, which may be the property's rounded.
        if (applies() && box->textFromValue(value) != box->textFromValue(property.get()))
            enter(property, value);
    });
    return box;
}

QWidget* PropertyForm::flag(const Property<bool>& property, const QString& caption) {
    auto* box = new QCheckBox(caption);
    bind(box, property.name, [=] { box->setChecked(property.get()); });
    connect(box, &QCheckBox::toggled, this, [=, this](bool on) { enter(property, on); });
    return box;
}

QWidget* PropertyForm::choice(const Property<QString>& property, Choices choices) {
    QComboBox* combo = newCombo();
    bind(combo, property.name, [=] {
        combo->clear();
        for (const auto& [caption, value] : choices())
            combo->addItem(caption, value);
        const QString value = property.get();
        // MatchFixedString ignores case, so a stored "REPORT" finds the entry "report".
        const auto find = [&] { return combo->findData(value, Qt::UserRole, Qt::MatchFixedString); };
        // A value outside the choices gets an entry of its own, so that it is shown and not lost.
        // The second find() then returns its index.
        if (find() < 0)
            combo->addItem(value, value);
        combo->setCurrentIndex(find());
    });
    // activated comes only from the user, and also when the current entry is picked again, so
    // picking the same style once more applies its look anew.
    connect(combo, &QComboBox::activated, this,
            [=, this] { enter(property, combo->currentData().toString()); });
    return combo;
}

} // namespace pdvex::designer
