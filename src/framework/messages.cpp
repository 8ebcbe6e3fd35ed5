#include "framework/messages.h"

#include "core/language.h"
#include "platform/store/field.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

namespace pdvex {
namespace {

/// A run of the text that names a file or a folder: it holds a slash or a backslash, and ends at a blank or
/// at punctuation that the program's paths do not hold.
const QRegularExpression kPath(R"((?:[A-Za-z]:)?[^\s()（）<>"',，、;；:：]*[/\\][^\s()（）<>"',，、;；:：]*)",
                               QRegularExpression::UseUnicodePropertiesOption);

/// Where the lines of a plain text start, wrapped at word boundaries as the box wraps it.
std::vector<int> lineStarts(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    std::vector<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

/// Where a line had better start than where the wrapping starts it: before a path that the wrapping breaks,
/// or inside one that no line holds, after its last slash on the line. -1 where the lines are right.
int betterLineStart(const QString& text, const QFont& font, qreal width) {
    const std::vector<int> starts = lineStarts(text, font, width);
    for (auto paths = kPath.globalMatch(text); paths.hasNext();) {
        const QRegularExpressionMatch path = paths.next();
        const int from = int(path.capturedStart()), to = int(path.capturedEnd());
        auto line = std::ranges::upper_bound(starts, from);
        if (line == starts.end() || *line >= to)
            continue;
        if (!std::ranges::binary_search(starts, from))
            return from;
        for (int lineFrom = from; line != starts.end() && *line < to; lineFrom = *line++) {
            const QChar before = text[*line - 1];
            if (before == '/' || before == '\\')
                continue;
            const qsizetype slash =
                std::max(text.lastIndexOf('/', *line - 1), text.lastIndexOf('\\', *line - 1));
            if (slash > lineFrom)
                return int(slash) + 1;
        }
    }
    return -1;
}

/// Qt's box wraps a long text wherever a line may break, which is after any slash of a path: a path that a
/// line of its own would hold could end one line with its first "/". Once the box has its size, such a path
/// starts a line instead, and one longer than a line goes on after a slash. Such lines break at a line
/// separator, which no message holds of its own.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        // Each round breaks one more line; a text has fewer paths than this.
        for (int round = 0; label && label->wordWrap() && round < 50; ++round) {
            const qreal width = label->contentsRect().width() - 2 * label->margin();
            const int at = betterLineStart(label->text(), label->font(), width);
            if (at < 0)
                break;
            const QPoint centre = geometry().center();
            setText(label->text().insert(at, QChar::LineSeparator));
            move(pos() + centre - geometry().center());
        }
    }
};

/// The program's main window: the one under the active window, else the one that is shown; null when
/// nothing runs in one, as the settings console does.
QMainWindow* mainWindow(QWidget* activeTop) {
    if (auto* main = qobject_cast<QMainWindow*>(activeTop))
        return main;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<QMainWindow*>(window); main && main->isVisible())
            return main;
    }
    return nullptr;
}

/// A one-line message at text row 12, column 30 of the main window's work area, as counted in that window's
/// font; without a main window, over the middle of the active one.
class Notice : public QLabel {
public:
    static inline QPointer<Notice> shown;

    static void show(const QString& message, bool waitForKey) {
        if (!shown)
            shown = new Notice;
        shown->setText(message);
        shown->adjustSize();
        QWidget* over = QApplication::activeWindow();
        while (over && over->parentWidget())
            over = over->parentWidget()->window();
        // By its geometry: a move places the frame, which some platforms give even a window without one.
        if (QMainWindow* main = mainWindow(over)) {
            const QWidget* area = main->centralWidget() ? main->centralWidget() : main;
            const QFontMetrics metrics(main->font());
            shown->setGeometry({area->mapToGlobal(QPoint()) +
                                    QPoint(30 * metrics.averageCharWidth(), 12 * metrics.lineSpacing()),
                                shown->size()});
        } else if (over) {
            shown->setGeometry({over->geometry().center() - shown->rect().center(), shown->size()});
        }
        shown->setVisible(true);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        if (waitForKey && shown) {
            QEventLoop loop;
            shown->waiting_ = &loop;
            loop.exec();
        }
    }

private:
    Notice() : QLabel(nullptr, Qt::ToolTip) {
        setObjectName("notice");
        setTextFormat(Qt::PlainText);
        setStyleSheet("#notice { background: #2f3e4e; color: white; padding: 12px 24px; }");
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
            return false;
        if (!waiting_) {
            hide();
            return false;
        }
        std::exchange(waiting_, nullptr)->quit();
        return true;
    }

    QEventLoop* waiting_ = nullptr;
};

const QHash<Box::StandardButton, std::pair<Answer, const char*>> kButtons{
    {Box::Ok, {Answer::Ok, "OK"}},
    {Box::Cancel, {Answer::Cancel, "Cancel"}},
    {Box::Abort, {Answer::Abort, "&Abort"}},
    {Box::Retry, {Answer::Retry, "&Retry"}},
    {Box::Ignore, {Answer::Ignore, "&Ignore"}},
    {Box::Yes, {Answer::Yes, "&Yes"}},
    {Box::No, {Answer::No, "&No"}},
};

/// The first button is the default one.
Answer ask(Box::Icon icon, const char* title, const QString& message,
           const QList<Box::StandardButton>& buttons) {
    clearNotice();
    Box box(icon, bilingual(title, "Message window"),
            QString(message).replace("\r\n", "\n").replace('\r', '\n'), Box::NoButton,
            QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (const Box::StandardButton button : buttons) {
        box.addButton(button);
        if (english())
            box.button(button)->setText(kButtons[button].second);
    }
    // Room for the title. A minimum width on the label itself would keep the box from widening or wrapping
    // for a long text, which then lost its end.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(260, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    box.setDefaultButton(buttons.first());
    return kButtons.value(Box::StandardButton(box.exec())).first;
}

constexpr char kMessage[] = "訊息視窗";
constexpr char kAlert[] = "警示視窗";
constexpr char kChoice[] = "選擇視窗";

} // namespace

Answer msgbox(const QString& text) {
    const char letter = text.isEmpty() ? '\0' : text[0].toUpper().toLatin1();
    const QString message = text.mid(1).trimmed();
    switch (letter) {
    case 'S':
        return ask(Box::Information, kMessage, message, {Box::Ok});
    case 'W':
        return ask(Box::Critical, kAlert, message, {Box::Ok});
    case 'X':
        return ask(Box::Critical, kAlert, message, {Box::Ok, Box::Cancel});
    case 'Y':
        return ask(Box::Question, kChoice, message, {Box::Yes, Box::No});
    case 'Z':
        return ask(Box::Question, kChoice, message, {Box::Yes, Box::No, Box::Cancel});
    case 'R':
        return ask(Box::Question, kMessage, message, {Box::Retry, Box::Cancel});
    case 'I':
        return ask(Box::Question, kMessage, message, {Box::Abort, Box::Retry, Box::Ignore});
    case 'C':
    case 'D':
        Notice::show(message, letter == 'D');
        break;
    default:
        break;
    }
    return Answer::None;
}

void stopBox(const QString& message) {
    ask(Box::Critical, kMessage, message, {Box::Ok});
}

void warningBox(const QString& message) {
    ask(Box::Warning, kMessage, message, {Box::Ok});
}

bool confirmedCautiously(const QString& question) {
    return ask(Box::Question, kMessage, question, {Box::No, Box::Yes}) == Answer::Yes;
}

void clearNotice() {
    delete Notice::shown;
}

bool reportingErrors(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const FieldRefusal& refusal) { // no form has named it: its table and column mean nothing here
        stopBox(refusal.naming({}).message());
    } catch (const Refusal& refusal) {
        refusal.warns() ? warningBox(refusal.message()) : stopBox(refusal.message());
    } catch (const std::exception& failure) {
        msgbox('W' + QString::fromUtf8(failure.what()));
    }
    return false;
}

} // namespace pdvex
