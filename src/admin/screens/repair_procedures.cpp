#include "admin/screens/repair_procedures.h"

#include "core/language.h"
#include "core/session.h"
#include "core/site_programs.h"
#include "platform/dbf/header_repair.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "platform/values/error.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace pdvex {
namespace {

using Arguments = const ScriptArguments&;
using namespace header_repair;

constexpr int kNotNamed = -1;
constexpr int kNotOpened = -2;
constexpr int kDamaged = -3;

/// Byte strings reach a program as texts whose characters are the byte values.
QByteArray bytesOf(const ScriptValue& value) {
    return value.text().toLatin1();
}

QString textOf(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

QString fileOf(const Session& session, const QString& name) {
    return session.paths().find(name).value_or(session.paths().resolve(name));
}

QString chosenTable(const Session& session) {
    QFileDialog dialog(QApplication::activeWindow(),
                       bilingual("選擇需要修復的表格", "Select need to fix table"),
                       session.paths().programFolder());
    dialog.setObjectName("getfile");
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLabelText(QFileDialog::FileName, bilingual("表格名稱", "Table name"));
    dialog.setLabelText(QFileDialog::Accept, bilingual("選定", "Select"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

/// The copy beside the table, whose name ends in ".FIX" in place of its last four characters.
bool keptAside(const QString& path) {
    try {
        writeFile(path.chopped(std::min<qsizetype>(4, path.size())) + ".FIX", readFile(path));
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// `FixTable(file, backup, display)`: with `display` 1 each step is shown as it is done.
int fixTable(SiteProgram& program, Arguments a) {
    const bool shows = !a[2].isUndefined() && a[2].integer() == 1;
    const auto show = [&](const QString& text) {
        if (shows)
            program.msgbox(text);
    };
    QString name = a[0].isUndefined() ? QString() : a[0].text().trimmed();
    if (name.isEmpty())
        name = chosenTable(program.session()).trimmed();
    if (name.isEmpty())
        return kNotNamed;
    const QString path = fileOf(program.session(), name);
    if (!a[1].isUndefined() && a[1].integer() == 1 && QFileInfo::exists(path) && !keptAside(path)) {
        show(bilingual("W表格備份失敗!", "WTable backup error!"));
        return kNotOpened;
    }

    const TableCheck check = repairTable(path);
    if (check.outcome == TableCheck::Outcome::NotOpened) {
        show(bilingual("W表格開啟確誤!", "WTable open error!"));
        return kNotOpened;
    }
    show(bilingual("C------開始檢查文件錯誤\n1、檢查文件類型字節",
                   "C------Start check the file error\n1、check file type"));
    if (check.outcome == TableCheck::Outcome::Damaged) {
        show(bilingual("W表格的檔頭已損壞,無法修復!", "WThe table's header is damaged and cannot be fixed!"));
        return kDamaged;
    }
    show(check.countRepaired ? bilingual("D 2、檢查表記錄數目     錯誤！！已修復！",
                                         "D 2、Check the number of table records     error！！fiexed！")
                             : bilingual("D 2、檢查表記錄數目     正常",
                                         "D 2、Check the number of table records     normal"));
    const QString count = QString::number(check.repairs()).rightJustified(5);
    show(bilingual("S共修覆%1個錯誤,修覆完成", "STotal fiexed%1errors,revised cover is complete").arg(count));
    return check.repairs();
}

QString errorLines(Arguments a) {
    return QStringList{"Error number: " + a[0].text(), "Error message: " + a[1].text(),
                       "Line of code with error: " + a[2].text(), "Line number of error: " + a[4].text(),
                       "Program with error: " + a[3].text()}
        .join('\n');
}

} // namespace

void offerRepairProcedures(SiteProgram& program) {
    const Session& session = program.session();
    program.environment()
        .offer("UFIXDBF",
               [&session](Arguments a) { return repairRecordCount(fileOf(session, a[0].text().trimmed())); })
        .offer("UFIXFPT",
               [&session](Arguments a) { return repairMemoHeader(fileOf(session, a[0].text().trimmed())); })
        .offer("FixTable", [&program](Arguments a) { return fixTable(program, a); })
        .offer("Dec2Word", [](Arguments a) { return textOf(wordBytes(a[0].integer())); })
        .offer("Word2Dec", [](Arguments a) { return wordValue(bytesOf(a[0])); })
        .offer("UnMSBLSB", [](Arguments a) { return Decimal(bigEndianValue(bytesOf(a[0]))); })
        .offer("ToMSBLSB",
               [](Arguments a) {
                   const int count = a[1].value().kind() == Value::Kind::Number ? a[1].integer() : 1;
                   return textOf(bigEndianBytes(a[0].number().toInt(), count));
               })
        .offer("errHandler", [&program](Arguments a) { program.msgbox('D' + errorLines(a)); });
}

} // namespace pdvex
