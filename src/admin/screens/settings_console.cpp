#include "admin/screens/settings_console.h"

#include "admin/screens/console_window.h"
#include "core/language.h"
#include "core/settings.h"
#include "core/shared_files.h"
#include "core/site.h"
#include "framework/messages.h"
#include "platform/desktop/desktop.h"
#include "platform/server/server_connection.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

namespace pdvex {
namespace {

/// The keys that edit the settings strings, in the order of Settings::kMainStrings.
constexpr std::string_view kStringKeys = "123456789A";
/// The positions of a settings string that the console reaches.
constexpr int kPositions = 400;

QString menuText() {
    QStringList lines;
    for (size_t i = 0; i < kStringKeys.size(); ++i)
        lines << QString("[%1].%2%3")
                     .arg(QString(QChar(kStringKeys[i])), bilingual("設定參數", "set param"),
                          QString(QChar(Settings::kMainStrings[i])))
                     .trimmed();
    lines << bilingual("[B].設定變數", "[B].set var") << bilingual("[C].執行指令", "[C].run command")
          << bilingual("[D].管理端設定", "[D].Manage set") << bilingual("[E].工作站端設定", "[E].clinet set")
          << bilingual("[G].暫存路徑", "[G].temp path") << bilingual("[J ].Sql通道測試", "[J].Sql conn test")
          << bilingual("[K].選擇頁數", "[K].Select page") << bilingual("[0 ].結束作業", "[0].quit");
    return lines.join('\n');
}

class SettingsConsole {
public:
    SettingsConsole(const Paths& paths, const Desktop& desktop, const CommandRunner& run)
        : paths_(paths), desktop_(desktop), run_(run), shared_(paths.programFolder()) {}

    /// It starts and ends with an exchange: what it sends at an item that could not reach the server goes
    /// at its end, if the server is back.
    void run() {
        exchange();
        showMenu();
        window_.show();
        QString offered = "0";
        while (window_.isVisible()) {
            const QString key =
                window_.ask(bilingual("功能選擇<0->K>:", "function select<0->K>:"), offered, ".?")
                    .value_or(QString())
                    .toUpper();
            reportingErrors([&] { choose(key.isEmpty() ? ' ' : key[0].toLatin1()); });
            offered = key.size() == 1 && QString("CDEK").contains(key) ? key : "0";
            showMenu();
        }
        exchange();
    }

private:
    /// Reads the file anew, since a command may have opened a form that saves it.
    void showMenu() {
        settings_ = asRead_ = openSettings(paths_);
        setEnglish(settings_.english());
        const QDateTime now = desktop_.now();
        window_.display(bilingual("參數設定管理系統", "Parameter settings management system"), menuText(),
                        bilingual("系統日期:", "System date:") + now.toString("yyyyMMdd") +
                            bilingual("   時間:", "   time:") + now.toString("HH:mm:ss"));
    }

    /// Takes what other workstations have saved since, so that an item shows the settings as they stand.
    void catchUp() {
        exchange();
        settings_ = asRead_ = openSettings(paths_);
    }

    /// Without the server the console goes on with this workstation's copies.
    void exchange() {
        try {
            shared_.exchange();
        } catch (const Error& failure) {
            qWarning("the firm's files were not exchanged: %s", qUtf8Printable(failure.message()));
        }
        tellFiles();
    }

    void tellFiles() {
        for (const QString& notice : shared_.takeReport().boxes())
            msgbox(notice);
    }

    void choose(char key) {
        if (const size_t index = kStringKeys.find(key); index != std::string_view::npos)
            editPosition(Settings::kMainStrings[index]);
        else if (key == 'B')
            editVariable();
        else if (key == 'C')
            runCommands();
        else if (key == 'G')
            editTemporaryFolder();
        else if (key == 'J')
            testConnection();
        else if (key == 'K')
            askForPages();
        else if (key == '0')
            window_.hide();
    }

    void editPosition(char string) {
        // What is typed stays as typed: a position out of range is refused, never taken as a shorter one.
        const auto position =
            window_.ask(bilingual("輸入參數<1-400>:", "Input parameters<1-400>:"), "1", "[0-9]{0,3}",
                        ConsoleWindow::Echo::Plain, [](const QString& typed) {
                            const int at = typed.toInt();
                            return at >= 1 && at <= kPositions
                                       ? QString()
                                       : bilingual("參數位置只能是 1 到 400", "Positions are 1 to 400 only");
                        });
        if (!position)
            return;
        const int at = position->toInt();
        catchUp();
        const auto mark = window_.ask(replaced(), markAt(string, at), ".?");
        if (!mark)
            return;
        // A Chinese character fills the next position too, as in any settings string.
        settings_.set({string, at, std::max(1, textWidth(*mark))}, *mark);
        save("參數設定完成");
    }

    /// The character that begins at that position, a Chinese one included.
    QString markAt(char string, int at) const {
        const QString two = settings_.at({string, at, 2});
        return two.isEmpty() || textWidth(two.left(1)) == 2 ? two.left(1) : settings_.at({string, at});
    }

    void editVariable() {
        const auto typed = window_.ask(bilingual("輸入變數名稱:", "Enter variable name:"), {}, ".{0,30}");
        if (!typed)
            return;
        const QString name = typed->trimmed().toLower();
        if (name.isEmpty()) {
            window_.hide();
            return;
        }
        catchUp();
        const auto variables = settings_.variables();
        const auto found = std::ranges::find(variables, name, &std::pair<QString, Value>::first);
        if (found == variables.end())
            throw Refusal(bilingual("沒有這個變數:", "No such variable: ") + name);

        const bool isNumber = found->second.kind() == Value::Kind::Number;
        const auto text = window_.ask(name + replaced(), trimmedRight(found->second.toString()),
                                      isNumber ? "[0-9]{1,9}" : ".*");
        if (!text)
            return;
        // The leading blanks of a settings string are positions.
        const QString kept = name.startsWith("_xsysmark") ? *text : text->trimmed();
        settings_.setVariable(name, isNumber ? Value(text->toInt()) : Value(kept));
        save(bilingual("變數設定完成", "Completion variable set"));
    }

    void runCommands() {
        QString command;
        while (!isBlank(command =
                            window_.ask(bilingual("指令:", "Command:"), command, ".{0,250}").value_or(""))) {
            reportingErrors([&] {
                if (run_(command) == AfterCommand::EndProgram)
                    window_.hide();
            });
        }
    }

    void editTemporaryFolder() {
        catchUp();
        const auto typed =
            window_.ask(bilingual("暫存檔案路徑改為:", "Temp file path to:"), settings_.temppath);
        if (!typed)
            return;
        QString& folder = settings_.temppath = typed->trimmed();
        if (!folder.isEmpty() && !folder.endsWith('\\') && !folder.endsWith('/'))
            folder += '\\';
        save(bilingual("暫存檔路徑設定完成", "Temp file path set complete"));
    }

    /// Opens a connection to a database server as the person at the console says. The password lives only
    /// as long as the attempt.
    void testConnection() {
        ServerLogin login{.driver = settings_.sqlDriver};
        const auto server = window_.ask("Server:", {}, ".{0,40}");
        if (!server)
            return;
        if (isBlank(*server)) {
            window_.hide();
            return;
        }
        const auto database = window_.ask("Dbc:", "KVERP", ".{0,40}");
        const auto user = database ? window_.ask("Uid:", {}, ".{0,40}") : std::nullopt;
        const auto password =
            user ? window_.ask("Pwd:", {}, ".{0,40}", ConsoleWindow::Echo::Masked) : std::nullopt;
        if (!password)
            return;
        login.server = server->trimmed();
        login.database = database->trimmed();
        login.user = user->trimmed();
        login.password = password->trimmed();
        msgbox(bilingual("C連結登入SQL SERVER 中...........", "CConnect SQL SERVER............"));
        connection_.reset();
        try {
            connection_ = std::make_unique<ServerConnection>(login);
        } catch (const ServerError& error) {
            qWarning("server: %s", error.what());
        }
        login = {};
        clearNotice();
        msgbox(connection_
                   ? bilingual("S通道測試成功", "SConnection test is successful")
                   : bilingual("S通道無法建立,測試失敗", "Sconnection can not be established,Test fails"));
    }

    /// Makes every print ask for a range of pages.
    void askForPages() {
        settings_.set(Settings::kPagesAskedAt, "1");
        save(bilingual("頁數選擇設定完成", "Pages to select settings to complete"));
    }

    static QString replaced() { return bilingual("改為:", "Replaced:"); }

    /// Only what this item changed: another workstation may have saved the file while it was asked. It
    /// reaches the firm at once, as a form's save does.
    void save(const QString& done) {
        const QString told = saveSettings(shared_, paths_, asRead_, settings_, asRead_).told();
        msgbox('S' + done + (told.isEmpty() ? QString() : "\n\n" + told));
        tellFiles();
    }

    const Paths& paths_;
    const Desktop& desktop_;
    const CommandRunner& run_;
    Settings settings_;
    Settings asRead_; ///< the file as the menu was shown, or as the item began
    SharedFiles shared_;
    ConsoleWindow window_;
    /// `_xconnectionid` of the console: the connection of the last test, kept until the program ends.
    std::unique_ptr<ServerConnection> connection_;
};

} // namespace

void kvtool(const Paths& paths, const Desktop& desktop, const CommandRunner& run) {
    SettingsConsole(paths, desktop, run).run();
}

} // namespace pdvex
