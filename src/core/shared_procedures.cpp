#include "core/shared_procedures.h"

#include "core/formats.h"
#include "core/language.h"
#include "core/lookups.h"
#include "core/mail.h"
#include "core/numbering.h"
#include "core/operation_log.h"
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

void offerSettings(Environment& environment, const Session& session) {
    const auto mark = [&session](const QString& k, const ScriptValue& position, const ScriptValue& length) {
        return session.settings().getnmark(k.isEmpty() ? Settings::kFirst : k[0].toLower().toLatin1(),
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
}

void offerLookups(Environment& environment, Store& store) {
    const auto lookups = std::make_shared<Lookups>(store);
    const auto byOneKey = [=](auto lookUp) {
        return [=](Arguments a) {
            return std::invoke(lookUp, lookups, a[0].value(), a[1].text(), a[2].text(), a[3].text());
        };
    };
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

// Both generators begin with the table, its counter field, the prefix, and '0' to peek or '1' to take.

const Field& counterOf(Arguments a) {
    const Field& counter = db::tableNamed(a[0].text()).field(a[1].text());
    if (counter.type() != Field::Type::Text)
        throw Error(QString("%1 不是文字欄位").arg(counter.fullName()));
    return counter;
}

Draw drawOf(Arguments a) {
    return a[3].text() == u"1" ? Draw::Take : Draw::Peek;
}

void offerNumbering(Environment& environment, Store& store) {
    environment.offer(
        "getbotno", [&store](Arguments a) { return getbotno(store, counterOf(a), a[2].text(), drawOf(a)); });
    environment.offer("getbotn", [&store](Arguments a) {
        return getbotn(store, counterOf(a), a[2].text(), drawOf(a), a[5].text(), a[6].integer());
    });
}

/// Files that other programs wrote are often still in Big5.
QString decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromBig5(bytes) : text;
}

void offerFiles(Environment& environment, const Session& session) {
    const auto pathOf = [&session](const ScriptValue& name) {
        return isBlank(name.text()) ? QString() : session.paths().resolve(name.text());
    };
    environment.offer("tempfile", [&environment, &session](Arguments a) {
        const QString name = session.tempfile(a[0].text() == u"F" ? 'F' : 'C');
        environment.variables.set("_xalias", QFileInfo(name).fileName());
        return name;
    });
    environment.offer("erasetemp", [=](Arguments a) {
        if (const QString path = pathOf(a[0]); !path.isEmpty())
            erasetemp(path);
    });
    environment.offer("readText", [=](Arguments a) { return decoded(readFile(pathOf(a[0]))); });
    environment.offer("writeText", [=](Arguments a) { writeFile(pathOf(a[0]), a[1].text().toUtf8()); });
    for (const char* name : {"excelopen", "wordopen"})
        environment.offer(name, [&session](Arguments a) { openDocument(session, a[0].text()); });
    environment.offer("bellbox", [=, &session](Arguments a) { session.desktop().playSound(pathOf(a[0])); });
    environment.offer("kvmail", [=, &session](Arguments a) {
        kvmail(session.desktop(), a[0].text(), a[1].text(), a[2].text(), pathOf(a[3]));
    });
}

} // namespace

void offerSharedProcedures(Environment& environment, Session& session) {
    offerSettings(environment, session);
    offerFormats(environment);
    offerLookups(environment, session.store());
    offerNumbering(environment, session.store());
    offerFiles(environment, session);
    // The sixth and seventh arguments choose a server's log.
    environment.offer("insertlog", [&session](Arguments a) {
        session.log().insertlog(a[0].text(), a[1].text(), a[2].text(), a[3].text(), a[4].text(), a[7].text());
    });
}

void openDocument(const Session& session, const QString& name) {
    const QString path = session.paths().resolve(name);
    if (!QFileInfo(path).isFile())
        throw Error(QString("找不到檔案 %1").arg(path));
    if (!session.desktop().open(path))
        throw Error(cannotOpen(path));
}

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
