#include "framework/line_editor.h"

#include "core/language.h"
#include "framework/theme.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace pdvex {
namespace {

/// Keeps of what is typed, pasted or sent by an input method as much as the field has room for.
class TextValidator : public QValidator {
public:
    TextValidator(int width, bool upperCase, QObject* parent)
        : QValidator(parent), width_(width), upperCase_(upperCase) {}

    State validate(QString& text, int& caret) const override {
        if (upperCase_)
            text = text.toUpper();
        if (const int excess = textWidth(text) - width_; width_ > 0 && excess > 0) {
            const QString before = text.left(caret);
            const QString kept = cutToWidth(before, std::max(0, textWidth(before) - excess));
            text = cutToWidth(kept + text.mid(caret), width_);
            caret = int(kept.size());
        }
        return Acceptable;
    }

private:
    int width_;
    bool upperCase_;
};

QValidator* numberValidator(const Mask& mask, QObject* parent) {
    const int whole = std::max(1, mask.wholeWidth());
    const QString decimals = mask.decimals > 0 ? QString(R"((\.\d{0,%1})?)").arg(mask.decimals) : QString();
    const QString pattern = QString(R"((\d{0,%1}|-\d{0,%2})%3)").arg(whole).arg(whole - 1).arg(decimals);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

/// Every digit of a sample date becomes a place for a digit.
QString dateMask() {
    return formatDate(QDate(2020, 1, 1)).replace(QRegularExpression(R"(\d)"), "0");
}

} // namespace

TypingBox::TypingBox() : mark_(new QWidget(this)), fading_(new QTimer(this)) {
    mark_->setObjectName(kMarkName);
    mark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark_->setStyleSheet(
        QString("#%1 { border: 2px solid #c62828; background: rgba(198, 40, 40, 40); }").arg(kMarkName));
    mark_->hide();
    fading_->setSingleShot(true);
    fading_->setInterval(700);
    connect(fading_, &QTimer::timeout, mark_, &QWidget::hide);
}

void TypingBox::keyPressEvent(QKeyEvent* event) {
    const Seen before = seen();
    QLineEdit::keyPressEvent(event);
    // Only a key that types something can be refused; Ctrl and Alt keys type nothing.
    const QString typed = event->text();
    const bool types = !typed.isEmpty() && std::ranges::all_of(typed, [](QChar c) { return c.isPrint(); }) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (types && !isReadOnly() && seen() == before)
        signRefusal();
}

void TypingBox::inputMethodEvent(QInputMethodEvent* event) {
    // An input method sends a whole phrase, of which the box may keep only the start.
    const Seen before = seen();
    QLineEdit::inputMethodEvent(event);
    const qsizetype kept = text().size() - (before.text.size() - before.selectedLength);
    if (!isReadOnly() && kept < event->commitString().size())
        signRefusal();
}

void TypingBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    mark_->setGeometry(rect());
}

void TypingBox::signRefusal() {
    QApplication::beep();
    mark_->setGeometry(rect());
    mark_->raise();
    mark_->show();
    fading_->start();
}

QValidator* textValidator(int width, bool upperCase, QObject* parent) {
    return new TextValidator(width, upperCase, parent);
}

void tint(QWidget* box, bool enterable) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, enterable ? QColor(Qt::white) : kShownBase);
    if (palette != box->palette()) // every refresh comes here, and most change nothing
        box->setPalette(palette);
}

LineEditor::LineEditor(const Entry& entry, Place place, bool upperCase) : entry_(entry), place_(place) {
    if (kind() == Value::Kind::Number) {
        box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box_->setValidator(numberValidator(entry.effectiveMask(), box_));
    } else if (kind() == Value::Kind::Date) {
        box_->setInputMask(dateMask());
    } else if (entry.isBound()) {
        box_->setValidator(textValidator(entry.field.width(), upperCase, box_));
    }
    if (entry.look == Entry::Look::Secret)
        box_->setEchoMode(QLineEdit::Password);
    box_->installEventFilter(this);
    connect(box_, &QLineEdit::textEdited, this, [this] { edited(); });
}

void LineEditor::setEnterable(bool enterable) {
    box_->setReadOnly(!enterable);
    if (kind() != Value::Kind::Text) // digits must not be held up by the input method
        box_->setAttribute(Qt::WA_InputMethodEnabled, false);
    tint(box_, enterable);
}

void LineEditor::takeFocus() {
    box_->setFocus();
    untouched_ = true;
    if (kind() == Value::Kind::Number && box_->text().contains(u','))
        box_->setText(box_->text().remove(u','));

    if (isEmpty_ || (kind() != Value::Kind::Date && (place_ == Place::Cell || entry_.isKey())))
        box_->selectAll(); // so that the first key replaces it
    else if (kind() == Value::Kind::Date)
        box_->setCursorPosition(0);
    else
        box_->end(false);
    // The click that enters the box reaches it after this, and would put the caret where it landed.
    entering_ = true;
    QMetaObject::invokeMethod(
        this, [this] { entering_ = false; }, Qt::QueuedConnection);
}

void LineEditor::takeFocusAtEnd() {
    takeFocus();
    box_->end(false);
}

bool LineEditor::wantsKey(int key) const {
    const bool whole = box_->selectedText() == box_->text();
    if (key == Qt::Key_Left)
        return !whole && box_->cursorPosition() > 0;
    if (key == Qt::Key_Right)
        return !whole && box_->cursorPosition() < box_->displayText().size();
    return false;
}

bool LineEditor::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // What holds nothing stays selected by the click that enters it, and an empty date is typed from its
        // start wherever it was clicked. Elsewhere the caret stands where the click put it.
        holding_ = isEmpty_ && (std::exchange(entering_, false) || kind() == Value::Kind::Date);
        return holding_;
    case QEvent::MouseMove: // a hand that shakes while it clicks
        return holding_;
    case QEvent::MouseButtonRelease:
        return std::exchange(holding_, false);
    default:
        break;
    }
    if (event->type() == QEvent::KeyPress && std::exchange(untouched_, false) &&
        kind() == Value::Kind::Number) {
        // A number is typed afresh, rather than behind the decimals of the old one.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.size() == 1 && (typed[0].isDigit() || typed == u"-" || typed == u"."))
            box_->selectAll();
    }
    return false;
}

void LineEditor::display(const Value& value) {
    isEmpty_ = value.isEmpty();
    box_->setText(entry_.format(value));
    if (!box_->hasFocus() || kind() == Value::Kind::Date)
        box_->setCursorPosition(0);
}

Value LineEditor::read() const {
    if (kind() == Value::Kind::Number)
        return Decimal::leading(box_->text().remove(u','));
    if (kind() == Value::Kind::Text)
        return box_->text();
    if (const std::optional<QDate> date = parseDate(box_->text()))
        return *date;
    throw Refusal(bilingual("日期不正確", "Invalid date"));
}

} // namespace pdvex
