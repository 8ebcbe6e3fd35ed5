#include "framework/workbench.h"

#include "core/language.h"
#include "core/server_mode.h"
#include "core/session.h"
#include "core/shared_procedures.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "platform/desktop/desktop.h"
#include "platform/store/store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace pdvex {
namespace {

/// Catches a Tab that the user presses while a look-up retries.
class TabCatcher : public QObject {
public:
    bool pressed = false;

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            return pressed = true;
        return false;
    }
};

/// Keeps the windows painted meanwhile.
bool tabPressedWithin(int milliseconds) {
    TabCatcher catcher;
    qApp->installEventFilter(&catcher);
    QElapsedTimer waited;
    waited.start();
    while (!catcher.pressed && waited.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    qApp->removeEventFilter(&catcher);
    return catcher.pressed;
}

} // namespace

Workbench::Workbench(Session& session, const Registry& registry) : session_(session), registry_(registry) {
    setBackground(QColor(0xd5, 0xdd, 0xe4));
    setOption(DontMaximizeSubWindowOnActivation);
    setActivationOrder(ActivationHistoryOrder);
    session_.store().onWait([](bool waiting) {
        if (waiting)
            msgbox(bilingual("C其他使用者存檔中,請稍後....", "CAnother user is saving, please wait...."));
        else
            clearNotice();
    });
    ServerMode::Prompts& server = session_.server().prompts;
    server.say = [](const QString& text) { msgbox(text); };
    server.clearNotice = [] { clearNotice(); };
    server.tabWaiting = [] { return tabPressedWithin(200); };
    // It comes from the event loop, whatever screen is in front by then.
    session_.desktop().failedLater = [](const QString& fileOrUrl) { msgbox('W' + cannotOpen(fileOrUrl)); };
    connect(this, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (auto* form = window ? dynamic_cast<Form*>(window->widget()) : nullptr)
            form->restoreFocus();
    });
}

Workbench::~Workbench() {
    disconnect(this, &QMdiArea::subWindowActivated, this, nullptr);
    qDeleteAll(subWindowList());
    session_.store().onWait({});
    session_.desktop().failedLater = {};
}

void Workbench::open(const QString& name, const Rights& rights, const Value& argument) {
    if (Form* form = opened(name)) {
        form->activate();
        return;
    }
    std::unique_ptr<Form> form = registry_.screen(name)({*this, rights, argument});
    open_[name.toLower()] = form.get();
    if (form->opensModal()) {
        form->exec();
    } else {
        form->start();
        dock(form.release());
    }
}

void Workbench::open(const QString& name, MenuPlace place) {
    if (session_.isgetright(place))
        msgbox("S 使用權限不足,不可使用此功能");
    else
        open(name, session_.rightsOf(place));
}

Form* Workbench::opened(const QString& name) const {
    Form* form = open_.value(name.toLower());
    return form && !form->isFinished() ? form : nullptr;
}

std::optional<QString> Workbench::choose(const QString& name, const QString& start) {
    return registry_.chooser(name).ask(*this, start);
}

bool Workbench::mayEnd() {
    const QList<QMdiSubWindow*> windows = subWindowList(ActivationHistoryOrder);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) { // the last active first
        auto* form = dynamic_cast<Form*>((*window)->widget());
        if (form && !form->isFinished() && form->holdsEntry()) {
            form->activate();
            return false;
        }
    }
    return true;
}

void Workbench::dock(Form* form) {
    if (form->fillsWorkbench()) {
        QMdiSubWindow* window = addSubWindow(form, Qt::SubWindow | Qt::FramelessWindowHint);
        window->setFocusPolicy(Qt::NoFocus);
        // Activated by a click, it still lies under the screens that it opened.
        connect(this, &QMdiArea::subWindowActivated, window, [this, window](QMdiSubWindow* active) {
            const QList<QMdiSubWindow*> stacked = subWindowList(StackingOrder);
            if (active == window && stacked.first() != window)
                window->stackUnder(stacked.first());
        });
        window->showMaximized();
        form->activate();
        return;
    }
    QMdiSubWindow* window = addSubWindow(form, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowMinMaxButtonsHint);
    window->setFocusPolicy(Qt::NoFocus); // a click on a form must not take the focus from its field
    window->setSystemMenu(nullptr);
    window->resize(window->sizeHint().boundedTo(viewport()->size()));

    const QPoint spare(viewport()->width() - window->width(), viewport()->height() - window->height());
    const int anchor = form->placement() - 1;
    const QPoint wanted = anchor >= 0 && anchor < int(anchors.size()) ? anchors[anchor] : spare / 2;
    window->move(std::clamp(wanted.x(), 0, std::max(0, spare.x())),
                 std::clamp(wanted.y(), 0, std::max(0, spare.y())));
    window->show();
    form->activate();
}

} // namespace pdvex
