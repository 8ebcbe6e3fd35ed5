#include "framework/form.h"

#include "core/language.h"
#include "core/operation_log.h"
#include "framework/field_control.h"
#include "framework/messages.h"
#include "framework/screen_colour.h"
#include "framework/start_program.h"
#include "framework/theme.h"
#include "platform/desktop/paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>

namespace pdvex {
namespace {

/// A strip along the top or the foot, set off by a line.
QWidget* strip(Form& form, const Item& content, const char* edge) {
    auto* frame = new QFrame(&form);
    frame->setObjectName("strip");
    frame->setStyleSheet(QString("#strip { background: rgba(255, 255, 255, 110); border-%1: 1px solid %2; }")
                             .arg(edge, kRule.name()));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(8, 4, 8, 4);
    const Item::Built built = content.build(form);
    layout->addWidget(built.widget, 0, built.growsAcross ? Qt::Alignment() : Qt::AlignLeft);
    return frame;
}

} // namespace

Form::Form(const Opening& opening, const QString& name, const QString& caption)
    : bench_(opening.bench),
      rights_(opening.rights),
      own_(std::make_shared<Shape>()),
      startProgram_("Scr_" + name) {
    session().refreshEnvironment();
    setObjectName(name);
    setWindowTitle(caption);
    setAutoFillBackground(true);
    focusKeys_ = {{Qt::Key_F5, "fgetkey1"}, {Qt::Key_F6, "xbrowse1"}, {Qt::Key_F7, "getkey1"}};
}

Form::~Form() {
    // The controls go before their widgets, which must not call back into them meanwhile.
    active_ = nullptr;
    for (QWidget* child : findChildren<QWidget*>())
        child->blockSignals(true);
}

void Form::holdValuesOf(const Entries& entries) {
    Fields held = own_.shape().fields();
    for (const Entry& entry : entries) {
        if (entry.isBound() && &recordWith(entry.field) == &own_)
            held.push_back(entry.field);
    }
    own_ = Record(std::make_shared<Shape>(held)).assign(own_);
    for (const Entry& entry : entries) {
        if (entry.lookedUp && entry.field.table() == entry.lookedUp->key.table())
            shownFrom_[entry.lookedUp->key.fullName()].push_back(entry.field);
        if (entry.initial)
            recordWith(entry.field).set(entry.field, *entry.initial);
    }
}

void Form::setBody(const Item& body, const std::optional<Item>& top, const std::optional<Item>& foot) {
    holdValuesOf(Column{body, top.value_or(gap()), foot.value_or(gap())}.entries());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget* middle = Column{body}.build(*this).widget;
    middle->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(middle, 1);
    appended_ = new QHBoxLayout;
    appended_->setSpacing(6);
    appended_->addStretch();
    layout->addLayout(appended_);
    if (top)
        layout->insertWidget(0, strip(*this, *top, "bottom"));
    if (foot)
        layout->addWidget(strip(*this, *foot, "top"));
}

QWidget* Form::append(const Item& item) {
    if (!appended_)
        throw Error(QString("%1 不能加入物件").arg(objectName()));
    holdValuesOf(item.entries());
    QWidget* widget = item.build(*this).widget;
    widget->adjustSize();
    appended_->setContentsMargins(12, 0, 12, 10);
    appended_->insertWidget(appended_->count() - 1, widget, 0, Qt::AlignTop);
    return widget;
}

void Form::addShortcut(const QString& prompt, std::function<void()> action) {
    shortcuts_.emplace_back(prompt, std::move(action));
}

QString Form::nextName(const QString& kind) const {
    int number = 1;
    while (findChild<QWidget*>(kind + QString::number(number)))
        ++number;
    return kind + QString::number(number);
}

void Form::start() {
    if (takesColour_) {
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colourOfNumber(settings().formrgb));
        setPalette(colours);
    }
    setWindowIcon(session().paths().find("odm.ini") ? icon("mail") : QApplication::windowIcon());
    refresh();
    runStartProgram(*this);
    if (settings().logOn()) {
        const QString entered = bilingual("進入處理", "Enter ther form");
        if (settings().prgver == u"SQL")
            session().log().insertServerLog(windowTitle(), entered, "Form1");
        else
            session().log().insertlog(windowTitle(), entered, "Form1");
    }
    refresh();
}

void Form::exec() {
    QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : bench_.window();
    setParent(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    start();
    if (finished_)
        return;

    const QRect room = owner->screen()->availableGeometry().adjusted(8, 32, -8, -8);
    resize(sizeHint().boundedTo(room.size()));
    const QRect over = owner->isVisible() ? owner->geometry() : room;
    const QPoint corner = placedAt_ ? over.topLeft() + *placedAt_ : over.center() - rect().center();
    move(std::clamp(corner.x(), room.left(), std::max(room.left(), room.right() - width())),
         std::clamp(corner.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    clearNotice();
    show();
    activateWindow();

    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
}

void Form::finish() {
    finished_ = true;
    active_ = nullptr;
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()); window && !isWindow())
        window->close();
    else
        hide();
}

void Form::closeEvent(QCloseEvent* event) {
    event->setAccepted(finished_);
}

void Form::showEvent(QShowEvent*) {
    if (!active_ && (isEntering() || isWindow()))
        reporting([this] { moveToFirst(); });
}

void Form::hideEvent(QHideEvent* event) {
    if (loop_ && !event->spontaneous())
        loop_->quit();
}

void Form::activate() {
    auto* window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!window || isWindow())
        return;
    if (window->isMinimized())
        window->showNormal();
    if (bench_.activeSubWindow() != window)
        bench_.setActiveSubWindow(window);
    restoreFocus();
}

Record& Form::recordWith(const Field& field) {
    const int index = bound_ ? bound_->shape().find(field) : -1;
    return index >= 0 && bound_->shape().fields()[index].is(field) ? *bound_ : own_;
}

bool Form::readsJoined(const Entry& entry, const Record& record) const {
    const int column = record.shape().find(entry.field);
    return column >= 0 && record.shape().fields()[column].is(entry.field) &&
           entry.field.table() != record.shape().table() && record.shape().table();
}

Fields& Form::shownWith(const Entry& entry) const {
    const Field& key = entry.lookedUp->key;
    Fields& shown = shownFrom_[key.fullName()];
    if (!std::ranges::any_of(shown, [&](const Field& field) { return field.is(entry.field); })) {
        shown.push_back(entry.field);
        lookedUp_.removeIf([&](const auto& cached) { return cached.key().first == key.fullName(); });
    }
    return shown;
}

Value Form::valueOf(const Entry& entry, const Record& record) const {
    if (entry.compute)
        return entry.compute(record);
    if (!entry.lookedUp || readsJoined(entry, record))
        return record.value(entry.field);

    const Value& code = record.value(entry.lookedUp->code);
    if (code.isEmpty())
        return entry.field.emptyValue();
    const Field& key = entry.lookedUp->key;
    if (entry.field.table() != key.table()) {
        const std::optional<Record> found = store().find(key, code);
        return found ? found->value(entry.field) : entry.field.emptyValue();
    }
    // Only the fields that entries show are read, for a table may have many.
    const Fields& shown = shownWith(entry);
    const std::pair name(key.fullName(), code.toString());
    auto cached = lookedUp_.find(name);
    if (cached == lookedUp_.end()) {
        std::optional<Record> found = store().first(from(*key.table()).only(shown).where(key == code));
        cached = lookedUp_.insert(name, found ? std::make_shared<const Record>(std::move(*found)) : nullptr);
    }
    return *cached ? (*cached)->value(entry.field) : entry.field.emptyValue();
}

void Form::lookUpAhead(const Entry& entry, const std::vector<const Record*>& records) const {
    if (entry.compute || !entry.lookedUp || entry.field.table() != entry.lookedUp->key.table())
        return;
    const Field& key = entry.lookedUp->key;
    std::vector<Condition> wanted;
    QStringList asked;
    for (const Record* record : records) {
        if (record->shape().find(entry.lookedUp->code) < 0 || readsJoined(entry, *record))
            continue;
        const Value& code = record->value(entry.lookedUp->code);
        if (!code.isEmpty() && !lookedUp_.contains({key.fullName(), code.toString()}) &&
            !asked.contains(code.toString())) {
            asked << code.toString();
            wanted.push_back(key == code);
        }
    }
    if (wanted.size() < 2)
        return;
    Fields fields = shownWith(entry);
    if (std::ranges::none_of(fields, [&](const Field& field) { return field.is(key); }))
        fields.push_back(key);
    try {
        const auto firsts =
            firstOfEach<QString>(store().selectAny(from(*key.table()).only(fields), wanted),
                                 [&](const Record& row) { return row.value(key).toString(); });
        for (const auto& [code, row] : firsts)
            lookedUp_.insert({key.fullName(), code}, std::make_shared<const Record>(row));
    } catch (const Error&) {
        // Each row asks alone then, and shows what fails.
    }
}

void Form::refresh() {
    if (finished_)
        return;
    for (const auto& control : controls_)
        control->refresh();
    if (active_ && !checking_ && !active_->canEnter())
        dropActive();
}

void Form::rewind() {
    for (const auto& control : controls_)
        control->rewind();
}

void Form::setState(FormState state) {
    enterState(state);
    refresh();
}

void Form::enterState(FormState state) {
    dropActive();
    state_ = state;
    lookedUp_.clear();
}

bool Form::press(const QString& name) {
    auto* button = dynamic_cast<Button*>(control(name));
    if (button)
        button->press();
    return button != nullptr;
}

void Form::logAction(const QString& key, const QString& command) const {
    if (logsToServer_)
        session().log().insertServerLog(windowTitle(), key, command);
    else
        session().log().insertlog(windowTitle(), key, command);
}

QString Form::labelOf(const Field& field) const {
    for (const auto& control : controls_) {
        if (QString label = control->labelOf(field); !label.isEmpty())
            return label;
    }
    return {};
}

bool Form::reporting(const std::function<void()>& action) {
    return reportingErrors([&] {
        try {
            action();
        } catch (const FieldRefusal& refusal) {
            throw refusal.naming(labelOf(refusal.field()));
        }
    });
}

void Form::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    addEditActions(menu, active_ ? focusWidget() : nullptr);
    if (!shortcuts_.empty())
        menu.addSeparator();
    for (const auto& [prompt, action] : shortcuts_)
        menu.addAction(prompt, [this, action = action] { reporting(action); });
    menu.exec(event->globalPos());
}

Command closeButton(Form& form, const QString& caption) {
    return {.name = "Command2",
            .caption = caption,
            .icon = "close",
            .action = [&form] { form.finish(); },
            .checksEntry = false};
}

} // namespace pdvex
