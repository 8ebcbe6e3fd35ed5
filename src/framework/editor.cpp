#include "framework/editor.h"

#include "framework/line_editor.h"
#include "framework/theme.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>

namespace pdvex {
namespace {

bool isUpOrDown(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

/// For editors without a box to tint. They stay readable, which a disabled widget is not.
void fade(QWidget* editor, bool enterable) {
    QPalette palette = editor->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, enterable ? kInk : kFaintInk);
    if (palette != editor->palette())
        editor->setPalette(palette);
    tint(editor, enterable);
}

class MemoEditor : public Editor {
public:
    explicit MemoEditor(const Entry& entry) : box_(new Box(entry.memoRows)) {
        QObject::connect(box_, &QPlainTextEdit::textChanged, box_, [this] { edited(); });
    }

    QWidget* widget() override { return box_; }
    QWidgetList parts() override { return {box_, box_->viewport()}; }
    void setEnterable(bool enterable) override {
        box_->setReadOnly(!enterable);
        tint(box_, enterable);
    }
    /// Enter starts a new line, but passes through a box that is still empty.
    bool wantsKey(int key) const override {
        return !box_->document()->isEmpty() &&
               (isUpOrDown(key) || key == Qt::Key_Return || key == Qt::Key_Enter);
    }

private:
    struct Box : QPlainTextEdit {
        explicit Box(int lines) : rows(lines) {}
        QSize sizeHint() const override { return {320, rows * fontMetrics().lineSpacing() + 12}; }
        QSize minimumSizeHint() const override {
            return {120, std::min(rows, 2) * fontMetrics().lineSpacing() + 12};
        }
        int rows;
    };

    void display(const Value& value) override {
        box_->setPlainText(value.text());
        if (box_->hasFocus())
            box_->moveCursor(QTextCursor::End);
    }
    Value read() const override { return box_->toPlainText(); }

    Box* box_;
};

class CheckEditor : public Editor {
public:
    explicit CheckEditor(const Entry& entry) : entry_(entry), box_(new QCheckBox(entry.caption)) {
        QObject::connect(box_, &QCheckBox::toggled, box_, [this] { edited(); });
    }

    QWidget* widget() override { return box_; }
    void setEnterable(bool enterable) override { fade(box_, enterable); }

private:
    void display(const Value& value) override { box_->setChecked(!value.isEmpty()); }
    Value read() const override { return entry_.tickValue(box_->isChecked()); }

    const Entry& entry_;
    QCheckBox* box_;
};

class RadioEditor : public Editor, QObject {
public:
    explicit RadioEditor(const Entry& entry)
        : options_(entry.listed()), inColumn_(entry.look == Entry::Look::RadioColumn) {
        auto* layout = new QBoxLayout(inColumn_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, panel_);
        layout->setContentsMargins(0, 2, 0, 2);
        for (int i = 0; const Option& option : options_) {
            auto* button = new QRadioButton(option.label, panel_);
            button->setObjectName(QString("Option%1").arg(i + 1));
            button->setHidden(option.label.isEmpty());
            button->installEventFilter(this);
            layout->addWidget(button);
            group_->addButton(button, i++);
        }
        connect(group_, &QButtonGroup::idClicked, this, [this] {
            takeFocus();
            edited();
        });
    }

    QWidget* widget() override { return panel_; }
    void setEnterable(bool enterable) override { fade(panel_, enterable); }
    QWidgetList parts() override {
        const QList<QAbstractButton*> buttons = group_->buttons();
        return {buttons.begin(), buttons.end()};
    }
    void takeFocus() override { group_->button(std::max(0, group_->checkedId()))->setFocus(); }
    bool wantsKey(int key) const override { return inColumn_ && isUpOrDown(key); }

private:
    /// The arrows choose; Qt's own would only move the focus.
    bool eventFilter(QObject*, QEvent* event) override {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        if (key < Qt::Key_Left || key > Qt::Key_Down)
            return false;
        const int step = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
        int id = group_->checkedId() + step;
        while (group_->button(id) && group_->button(id)->isHidden())
            id += step;
        if (QAbstractButton* button = group_->button(id))
            button->click();
        return true;
    }

    void display(const Value& value) override {
        group_->setExclusive(false);
        for (int i = 0; const Option& option : options_)
            group_->button(i++)->setChecked(option.value == value);
        group_->setExclusive(true);
    }
    Value read() const override { return options_.at(group_->checkedId()).value; }

    std::vector<Option> options_;
    bool inColumn_;
    QWidget* panel_ = new QWidget;
    QButtonGroup* group_ = new QButtonGroup(panel_);
};

class DropDownEditor : public Editor {
public:
    explicit DropDownEditor(const Entry& entry) : entry_(entry) {
        box_->setMaxVisibleItems(20);
        QObject::connect(box_, &QComboBox::activated, box_, [this] { edited(); });
    }

    QWidget* widget() override { return box_; }
    void setEnterable(bool enterable) override { fade(box_, enterable); }
    bool wantsKey(int key) const override { return isUpOrDown(key); }
    void takeFocus() override {
        display(read()); // the list may have changed since
        box_->setFocus();
    }

private:
    void display(const Value& value) override {
        options_ = entry_.listed();
        auto current = std::ranges::find(options_, value, &Option::value);
        if (current == options_.end()) // a stored value is shown, and kept, even when it is no longer listed
            current =
                options_.insert(options_.begin(), {value.isEmpty() ? QString() : value.toString(), value});
        box_->clear();
        for (const Option& option : options_)
            box_->addItem(option.label);
        box_->setCurrentIndex(int(current - options_.begin()));
    }
    Value read() const override { return options_.at(box_->currentIndex()).value; }

    const Entry& entry_;
    std::vector<Option> options_;
    QComboBox* box_ = new QComboBox;
};

/// A drop-down list that also takes a text which it does not list.
class ComboEditor : public Editor {
public:
    ComboEditor(const Entry& entry, bool upperCase) : entry_(entry) {
        box_->setLineEdit(new TypingBox);
        box_->setInsertPolicy(QComboBox::NoInsert);
        box_->setCompleter(nullptr);
        box_->setMaxVisibleItems(20);
        box_->setValidator(textValidator(entry.field.width(), upperCase, box_));
        QObject::connect(box_->lineEdit(), &QLineEdit::textEdited, box_, [this] { edited(); });
        QObject::connect(box_, &QComboBox::activated, box_, [this](int line) {
            box_->setEditText(box_->itemData(line).toString());
            edited();
        });
    }

    QWidget* widget() override { return box_; }
    QWidgetList parts() override { return {box_, box_->lineEdit()}; }
    bool wantsKey(int key) const override { return isUpOrDown(key); }
    void takeFocus() override {
        display(read()); // the list may have changed since
        box_->setFocus();
        box_->lineEdit()->selectAll();
    }
    void setEnterable(bool enterable) override {
        box_->lineEdit()->setReadOnly(!enterable);
        tint(box_, enterable);
    }

private:
    void display(const Value& value) override {
        box_->clear();
        for (const Option& option : entry_.listed())
            box_->addItem(option.label, option.value.text());
        box_->view()->setMinimumWidth(box_->view()->sizeHintForColumn(0));
        box_->setCurrentIndex(box_->findData(value.text()));
        box_->setEditText(value.text());
    }
    Value read() const override { return box_->currentText(); }

    const Entry& entry_;
    QComboBox* box_ = new QComboBox;
};

class SpinEditor : public Editor {
public:
    /// With a mask, whatever fits it can be typed, and the range holds only for the arrows.
    explicit SpinEditor(const Entry& entry) : box_(new Box(entry.spinRange.second)) {
        box_->setRange(entry.spinRange.first, entry.numberMask
                                                  ? QString(entry.numberMask->wholeWidth(), u'9').toInt()
                                                  : entry.spinRange.second);
        box_->setAlignment(Qt::AlignRight);
        QObject::connect(box_, &QSpinBox::valueChanged, box_, [this] { edited(); });
    }

    QWidget* widget() override { return box_; }
    QWidgetList parts() override { return {box_, box_->findChild<QLineEdit*>()}; }
    bool wantsKey(int key) const override { return isUpOrDown(key); }
    void takeFocus() override {
        box_->setFocus();
        box_->selectAll();
    }
    void setEnterable(bool enterable) override { tint(box_, enterable); }

private:
    struct Box : QSpinBox {
        explicit Box(int lastStep) : highest(lastStep) { setLineEdit(new TypingBox); }
        void stepBy(int steps) override { QSpinBox::stepBy(std::min(steps, std::max(0, highest - value()))); }
        int highest;
    };

    void display(const Value& value) override { box_->setValue(int(value.number().toInt())); }
    Value read() const override { return box_->value(); }

    Box* box_;
};

int usualCharacters(const Entry& entry, Editor::Place place) {
    const bool inCell = place == Editor::Place::Cell;
    const int width = entry.field.width();
    switch (entry.isTick() ? Field::Type::Logical : entry.field.type()) {
    case Field::Type::Date:
        return 10;
    case Field::Type::Logical:
        return 3;
    case Field::Type::Memo:
        return 24;
    case Field::Type::Integer:
        return inCell ? 6 : 10;
    case Field::Type::Number:
        return std::min(entry.effectiveMask().width, inCell ? 11 : 13);
    case Field::Type::Text:
        break;
    }
    return inCell ? std::min(width, width > 20 ? 20 : 15) : std::min(width, 40);
}

} // namespace

std::unique_ptr<Editor> Editor::create(const Entry& entry, Place place, bool upperCase) {
    if (entry.isCombo())
        return std::make_unique<ComboEditor>(entry, upperCase);
    if (entry.listed && (entry.look == Entry::Look::DropDown || place == Place::Cell))
        return std::make_unique<DropDownEditor>(entry);
    if (entry.listed)
        return std::make_unique<RadioEditor>(entry);
    if (entry.look == Entry::Look::Spin)
        return std::make_unique<SpinEditor>(entry);
    if (entry.isTick())
        return std::make_unique<CheckEditor>(entry);
    if (entry.field.type() == Field::Type::Memo && place == Place::Form)
        return std::make_unique<MemoEditor>(entry);
    return std::make_unique<LineEditor>(entry, place, upperCase);
}

void Editor::show(const Value& value) {
    if (value != shown_)
        reset(value);
}

void Editor::reset(const Value& value) {
    const QScopedValueRollback quiet(displaying_, true);
    accept(value);
    display(value);
}

void Editor::accept(const Value& value) {
    shown_ = value;
    modified_ = false;
}

void Editor::edited() {
    if (displaying_)
        return;
    modified_ = true;
    if (onEdited)
        onEdited();
}

int naturalWidth(const Entry& entry, Editor::Place place, const QFontMetrics& metrics) {
    constexpr int kPadding = 14;
    constexpr int kArrow = 22;
    int characters = entry.shownWidth > 0 ? entry.shownWidth : usualCharacters(entry, place);
    const int arrow = entry.listed || entry.look == Entry::Look::Spin ? kArrow : 0;
    int width = metrics.horizontalAdvance(QString(characters, u'0'));
    if (entry.field.type() == Field::Type::Text && characters <= 20)
        width += width / 12; // codes are mostly capitals, which are wider than digits
    if (entry.listed && !entry.isCombo() && entry.shownWidth == 0) {
        for (const Option& option : entry.listed())
            width = std::max(width, metrics.horizontalAdvance(option.label));
    }
    return width + kPadding + arrow;
}

} // namespace pdvex
