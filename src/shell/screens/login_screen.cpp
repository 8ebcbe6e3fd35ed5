/*
 * Asks for user id and password before the work begins and repeats the question until the login
 * succeeds or the window is left. The form keeps the typed values in fields of its own and hands
 * them to logIn, which checks them and fills the session. The chooser registered here gives back
 * the session's user, or nothing when the login was abandoned.
 */
#include "core/product.h"
#include "framework/form.h"
#include "framework/messages.h"
#include "framework/theme.h"
#include "platform/desktop/desktop.h"
#include "shell/rules/login.h"
#include "shell/screens/screens.h"

#include <QLabel>

namespace pdvex {
namespace {

// The caption is made once, in the constructor, so its time is that of the opening. All four
// values go into one call of arg, so a percent sign in a host or user name isn't taken for a
// placeholder.
QString captionFor(const Session& session) {
    const Desktop& desktop = session.desktop();
    return QString("系統登入處理          [%1-%2]#%3 # %4")
        .arg(session.today().toString("yyyyMMdd"), desktop.now().toString("HH:mm:ss"), desktop.hostName(),
             desktop.osUser());
}

QWidget* banner() {
    auto* label = new QLabel(kProductName);
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setStyleSheet(
        QString(
            "background: %1; color: white; font-size: 24px; border-radius: 6px; padding: 16px; margin-bottom: 8px;")
            .arg(kAccent.name()));
    return label;
}

class LoginScreen : public Form {
public:
    explicit LoginScreen(Workbench& bench) : Form(bench, "getpass", captionFor(bench.session())) {
        constexpr int kWidth = 44;
        setState(FormState::Editing);
        const Command enter{
            .name = "Command1", .caption = "進入系統", .icon = "login", .action = [this] { tryLogin(); }};
        const Command abandon = closeButton(*this, "放棄登入");
        setBody(Column{banner(), shown(company_, "公司名稱").width(kWidth).computed([this](const Record&) {
                           return QString(settings().title).remove(u' ');
                       }),
                       field(id_, "使用識別碼").width(kWidth),
                       field(password_, "使用者密碼").secret().width(kWidth)},
                {}, Beside{gap(), enter, abandon});
    }

    /// Nobody is logged in yet, so no site program runs and nothing is logged.
    void start() override { refresh(); }

    // Gives the user as the session holds it, trimmed and cut by logIn, which can differ from what
    // was typed. Leaving the window in another way keeps `loggedIn_` false and gives nothing.
    std::optional<QString> ask() {
        exec();
        return loggedIn_ ? std::optional(session().user()) : std::nullopt;
    }

private:
    void tryLogin() {
        switch (logIn(session(), record()[id_], record()[password_])) {
        case LoginResult::LoggedIn:
            // Set before finish(), because ask() reads it as soon as exec() returns.
            loggedIn_ = true;
            return finish();
        case LoginResult::UnknownUser:
            return refuse("W無此使用識別碼,請重新輸入");
        case LoginResult::WrongPassword:
            return refuse("W密碼不符;請重新輸入");
        case LoginResult::NoRights:
            return refuse("W使用等級未建立,請洽系統管理員");
        }
    }

    // The window stays open for another attempt. The id is kept for correction, while the password
    // has to be typed again.
    void refuse(const QString& message) {
        msgbox(message);
        record().set(password_, QString());
        moveTo(id_.name());
    }

    const Text company_{"company", 60};
    const Text id_{"logno", 20};
    const Text password_{"password", 20};
    bool loggedIn_ = false;
};

} // namespace

void registerLogin(Registry& registry) {
    registry.addChooser("getpass",
                        {[](Workbench& bench, const QString&) { return LoginScreen(bench).ask(); }});
}

} // namespace pdvex
