/*
 * Gives site programs a set of C++ functions that they call by name. offerSharedProcedures runs
 * one helper for each group, and each helper registers closures that turn script arguments into
 * typed ones and forward them to the core functions, the session or the store. The closures keep
 * references to the environment, the session and the store, so these must outlive every call from
 * a program. State that several closures share, such as the look-ups and the fax session, lives
 * behind a shared pointer. Some results travel back through script variables instead of the return
 * value.
 */
#include "core/shared_procedures.h"

#include "core/amount_texts.h"
#include "core/chinese_texts.h"
#include "core/desktop_services.h"
#include "core/formats.h"
#include "core/identity_numbers.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/numbering.h"
#include "core/open_tables.h"
#include "core/operation_log.h"
#include "core/server_mode.h"
#include "core/server_procedures.h"
#include "core/session.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/script/environment.h"
#include "platform/values/error.h"
#include "platform/values/text.h"
#include "schema/databases.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;

// The three mark functions share one closure and differ only in the name they hand it. An empty
// name picks the first string.
void offerSettings(Environment& environment, const Session& session) {
    const auto mark = [&session](const QString& given, const ScriptValue& position,
                                 const ScriptValue& length) {
        // The string's name is "_xsysmark" followed by the trimmed text.
        const QString k = given.trimmed();
        // A mark string is chosen by a single character, so "2" and " 2 " both pass as '2', while
        // "12" is refused with the full name in the message.
        if (k.size() > 1)
            throw Error("沒有參數字串 _xsysmark" + k);
        // A program may leave out the length and then reads one position: getmark(5) asks for
        // position 5 with length 1.
        return session.settings().getnmark(k.isEmpty() ? Settings::kFirst : k[0].toLatin1(),
                                           position.integer(), length.isUndefined() ? 1 : length.integer());
    };
    environment.offer("getmark", [=](Arguments a) { return mark({}, a[0], a[1]); });
    environment.offer("get2mark", [=](Arguments a) { return mark("2", a[0], a[1]); });
    environment.offer("getnmark", [=](Arguments a) { return mark(a[0].text(), a[1], a[2]); });
    environment.offer("isgetright", [&session](Arguments a) {
        return session.isgetright({a[0].integer(), a[1].integer()});
    });
}

void offerFormats(Environment& environment) {
    environment.offer("getimk", [](Arguments a) { return getimk(a[0].integer(), a[1].text()); });
    environment.offer("getpiccomma", [](Arguments a) { return getpiccomma(a[0].integer(), a[1].integer()); });
    environment.offer("getcomma",
                      [](Arguments a) { return getcomma(a[0].number(), a[1].integer(), a[2].integer()); });
    environment.offer("capdate", [](Arguments a) { return capdate(a[0].date()); });
    // The first argument names a date form, which makes no difference to a month's length.
    environment.offer("GetMmaxday", [](Arguments a) { return GetMmaxday(a[1].integer(), a[2].integer()); });
    environment.offer("chkid", [](Arguments a) { return chkid(a[0].text(), a[1].text()); });
    environment.offer("ntop", [](Arguments a) {
        return ntop(a[0].number(), a[1].text(), int(Decimal::leading(a[2].text()).toInt()));
    });
    environment.offer("capprice", [](Arguments a) { return capprice(a[0].number()); });
}

/// The program's own table of that name, left on the row found. The program's current table stays
/// current; only a program that had none finds the searched table current afterwards.
Lookups::OwnRows ownRowsOf(const std::weak_ptr<OpenTables>& open) {
    // The closure holds the tables weakly, so the look-ups do not keep them alive after their
    // owner is gone. An expired pointer and a table that is not open give the same answer,
    // nullopt, which is different from a search that found no row.
    return
        [open](const QString& name, const std::vector<Lookups::Key>& keys) -> std::optional<Lookups::Found> {
            const std::shared_ptr<OpenTables> tables = open.lock();
            const OpenTables::TablePtr table = tables ? tables->find(name) : nullptr;
            if (!table)
                return std::nullopt;
            // All keys go into a single seek, in the order given, so a row has to match them
            // together.
            std::vector<std::pair<QString, Value>> values;
            for (const Lookups::Key& key : keys)
                values.emplace_back(key.field, key.code);
            const Record* row = table->seek(values);
            if (!tables->current())
                tables->select(table);
            // Without a match the caller still gets a record, a blank one of this table, and the
            // flag tells it apart from a found row whose fields happen to be blank.
            return Lookups::Found{row ? *row : table->blank(), row != nullptr};
        };
}

void offerLookups(Environment& environment, Store& store, const std::shared_ptr<OpenTables>& tables) {
    // One Lookups object serves all the closures below. Each captures the shared pointer by value,
    // so the object lives as long as any of them does.
    const auto lookups = std::make_shared<Lookups>(store, ownRowsOf(tables));
    // Adapts a member function to the script's argument list. std::invoke takes the shared pointer
    // as the object, and the generic parameter lets one adapter serve member functions with
    // different results. The key stays a Value, so its type reaches the search, while names are
    // passed as text.
    const auto byOneKey = [=](auto lookUp) {
        return [=](Arguments a) {
            return std::invoke(lookUp, lookups, a[0].value(), a[1].text(), a[2].text(), a[3].text());
        };
    };
    // The same for two keys: the first two arguments stay Values and the next four are text.
    const auto byTwoKeys = [=](auto lookUp) {
        return [=](Arguments a) {
            return std::invoke(lookUp, lookups, a[0].value(), a[1].value(), a[2].text(), a[3].text(),
                               a[4].text(), a[5].text());
        };
    };
    environment.offer("getname", byOneKey(&Lookups::getname));
    environment.offer("getfldname", byOneKey(&Lookups::getfldname));
    environment.offer("getname2", byTwoKeys(&Lookups::getname2));
    environment.offer("getname3", byTwoKeys(&Lookups::getname3));
    environment.offer("get2fldname", byTwoKeys(&Lookups::get2fldname));
    environment.offer("get3fldname", [=](Arguments a) {
        return lookups->get3fldname(a[0].value(), a[1].value(), a[2].value(), a[3].text(), a[4].text(),
                                    a[5].text(), a[6].text(), a[7].text());
    });
    environment.offer("getbfldname", [=](Arguments a) {
        return lookups->getbfldname(a[0].text(), a[1].text(), a[2].text(), a[3].text(), a[4].text(),
                                    a[5].integer());
    });
}

void offerChineseConversions(Environment& environment, Store& store) {
    environment.offer("big2gb", [](Arguments a) { return big2gb(a[0].text(), a[1].logical()); });
    environment.offer("gb2big", [](Arguments a) { return gb2big(a[0].text()); });
    environment.offer("setdb_code", [&store](Arguments a) {
        setdb_code(store, db::tableNamed(a[0].text().trimmed()), a[1].text());
    });
}

void offerDesktopServices(Environment& environment, Session& session) {
    // Boxes go through the program's own msgbox, called by name when the box is needed. It must
    // therefore have been offered before one of these procedures has something to show.
    const auto showBox = [&environment](const QString& text) {
        environment.call("msgbox", ScriptArguments({text}));
    };
    environment.offer("getOS", [&session](Arguments) { return getOS(session.desktop()); });
    // loadKeyboards reports failure as a text. An empty one means success and shows nothing.
    environment.offer("decl_activekb", [&session, showBox](Arguments) {
        if (const QString failure = loadKeyboards(session.desktop()); !failure.isEmpty())
            showBox(failure);
    });

    // The caller's npassokmark and njobno tell how the last step went.
    environment.variables.set("npassokmark", 0).set("njobno", 0);
    // The fax functions act on one session object, so what MSFaxon connects and MSFaxSetdoc sets
    // is still there when MSFaxsend runs.
    const auto fax = std::make_shared<FaxSession>(session.desktop(), showBox);
    // Wraps a fax step so that npassokmark receives the session's result after the work is done.
    // If the work throws, the variable keeps its earlier value.
    const auto step = [&environment, fax](std::function<void(Arguments)> work) {
        return [&environment, fax, work](Arguments a) {
            work(a);
            environment.variables.set("npassokmark", fax->result);
        };
    };
    environment.offer("MSFaxon", step([fax](Arguments a) { fax->connect(a[0].text()); }));
    // A blank name is passed on as an empty string, since resolving it would turn it into a path.
    environment.offer("MSFaxSetdoc", step([fax, &session](Arguments a) {
                          fax->setDocument(isBlank(a[0].text()) ? QString()
                                                                : session.paths().resolve(a[0].text()));
                      }));
    // Does not use the wrapper because it has a second variable to set. With fewer than two
    // arguments there is no fax number: nothing is sent, the result becomes -3 and njobno keeps
    // its value.
    environment.offer("MSFaxsend", [&environment, fax, showBox](Arguments a) {
        if (a.size() < 2) {
            showBox("W未設定傳真號碼!");
            fax->result = -3;
        } else {
            fax->send(a[0].text(), a[1].text(), a[2].text(), a[3].text());
            environment.variables.set("njobno", fax->jobNumber);
        }
        environment.variables.set("npassokmark", fax->result);
    });
    environment.offer("MSFaxoff", [fax](Arguments) { fax->disconnect(); });
}

// Both generators begin with the table, its counter field, the prefix, and '0' to peek or '1' to take.

const Field& counterOf(Arguments a) {
    // The counter must be a text field. The check comes before the store is touched, so a wrong
    // field name in a program cannot draw a number.
    const Field& counter = db::tableNamed(a[0].text()).field(a[1].text());
    if (counter.type() != Field::Type::Text)
        throw Error(QString("%1 不是文字欄位").arg(counter.fullName()));
    return counter;
}

// Only the exact text "1" takes a number. Anything else, a missing argument or " 1" included,
// merely peeks, so a doubtful call does not use a number up.
Draw drawOf(Arguments a) {
    return a[3].text() == u"1" ? Draw::Take : Draw::Peek;
}

void offerNumbering(Environment& environment, Store& store) {
    environment.offer(
        "getbotno", [&store](Arguments a) { return getbotno(store, counterOf(a), a[2].text(), drawOf(a)); });
    // The fifth argument, a[4], is not read, but it holds its place: the text and the integer
    // passed last are the sixth and seventh.
    environment.offer("getbotn", [&store](Arguments a) {
        return getbotn(store, counterOf(a), a[2].text(), drawOf(a), a[5].text(), a[6].integer());
    });
}

/// Files that other programs wrote are often still in Big5.
QString decoded(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error, where a decoder with
    // state would wait for the rest.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    // The conversion happens when the QString above is built, so hasError has to be asked after
    // it. For example, the Big5 bytes A4 A4 cannot begin a UTF-8 character, so the whole content
    // is decoded again as Big5. Plain ASCII passes as UTF-8.
    return utf8.hasError() ? fromBig5(bytes) : text;
}

void offerFiles(Environment& environment, const Session& session) {
    // A blank name stays an empty path, so that callers can tell "no file" from a file. erasetemp
    // below depends on this to do nothing.
    const auto pathOf = [&session](const ScriptValue& name) {
        return isBlank(name.text()) ? QString() : session.paths().resolve(name.text());
    };
    environment.offer("tempfile", [&environment, &session](Arguments a) {
        const QString name = session.tempfile(a[0].text() == u"F" ? 'F' : 'C');
        // The program gets the full path as the result and, in _xalias, the file name without its
        // folder.
        environment.variables.set("_xalias", QFileInfo(name).fileName());
        return name;
    });
    environment.offer("erasetemp", [=](Arguments a) {
        if (const QString path = pathOf(a[0]); !path.isEmpty())
            erasetemp(path);
    });
    environment.offer("readText", [=](Arguments a) { return decoded(readFile(pathOf(a[0]))); });
    // Text is written as UTF-8, which readText tries first, so what a program writes it can read
    // back.
    environment.offer("writeText", [=](Arguments a) { writeFile(pathOf(a[0]), a[1].text().toUtf8()); });
    for (const char* name : {"excelopen", "wordopen"})
        environment.offer(name, [&session](Arguments a) { openDocument(session, a[0].text()); });
    environment.offer("bellbox", [=, &session](Arguments a) { session.desktop().playSound(pathOf(a[0])); });
    environment.offer("kvmail", [=, &session](Arguments a) {
        kvmail(session.desktop(), a[0].text(), a[1].text(), a[2].text(), pathOf(a[3]));
    });
}

} // namespace

// Everything registered here captures the environment or session by reference where it needs them.
// Call it once the environment is at its final address, not on one that is copied or moved later.
void offerSharedProcedures(Environment& environment, Session& session,
                           const std::shared_ptr<OpenTables>& tables) {
    offerSettings(environment, session);
    offerFormats(environment);
    offerLookups(environment, session.store(), tables);
    offerNumbering(environment, session.store());
    offerChineseConversions(environment, session.store());
    offerDesktopServices(environment, session);
    offerFiles(environment, session);
    // The sixth and seventh arguments choose a server's log.
    environment.offer("insertlog", [&environment, &session](Arguments a) {
        // "sql" and " SQL " choose the server's log as well. That log receives the sixth argument
        // as its last text, while the local one receives the eighth and ignores the sixth.
        if (a[6].text().trimmed().compare("SQL", Qt::CaseInsensitive) == 0) {
            // The connection that the program chose has to be in force before the entry is
            // written, as the server log is reached through the session's server.
            useProgramsConnection(environment, session.server());
            session.log().insertServerLog(a[0].text(), a[1].text(), a[2].text(), a[3].text(), a[4].text(),
                                          a[5].text());
        } else {
            session.log().insertlog(a[0].text(), a[1].text(), a[2].text(), a[3].text(), a[4].text(),
                                    a[7].text());
        }
    });
    offerServerProcedures(environment, session.server(), tables);
}

void openDocument(const Session& session, const QString& name) {
    const QString path = session.paths().resolve(name);
    // isFile is false for a folder too, so a folder's name is reported as not found and never
    // handed to the desktop.
    if (!QFileInfo(path).isFile())
        throw Error(QString("找不到檔案 %1").arg(path));
    if (!session.desktop().open(path))
        throw Error(cannotOpen(path));
}

// Chooses the message by the prefix, in any case. The colon is part of the test, so a file called
// "http.txt" gets the last message, the one that names it.
QString cannotOpen(const QString& fileOrUrl) {
    if (fileOrUrl.startsWith("mailto:", Qt::CaseInsensitive))
        return bilingual(
            "電子郵件服務程式未安裝完整,請洽硬體資訊人員",
            "The e-mail service is not install the full Please contact hardware information staff");
    if (fileOrUrl.startsWith("http:", Qt::CaseInsensitive) ||
        fileOrUrl.startsWith("https:", Qt::CaseInsensitive))
        return "網路無法連接或網路未設定完成,請洽硬體管理人員";
    return QString("沒有可開啟 %1 的程式").arg(fileOrUrl);
}

} // namespace pdvex
