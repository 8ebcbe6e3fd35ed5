/*
 * Encrypts a one-line PDF with different passwords and lets Poppler's tools and qpdf judge the
 * result. The fixture makes the plain PDF, written() protects it and stores it, and the helpers
 * report whether a reader can open it and which permissions it shows. Passwords that are too long
 * or hold control characters must be refused before anything is encrypted with them.
 */
#include "platform/desktop/files.h"
#include "platform/report/pdf.h"
#include "platform/report/pdf_protection.h"
#include "platform/report/report_support.h"

#include <QProcess>

namespace pdvex::report {
namespace {

using testing::HasSubstr;

/// What a reader makes of the file: its text when it opens with the password (none: opened without asking),
/// else "refused".
QString readWith(const QString& path, const QString& password = {}, const char* kind = "-upw") {
    QStringList arguments{"-raw", path, "-"};
    // The options have to precede the file name. With "-opw" as the kind, the password is tried as
    // the owner's.
    if (!password.isEmpty())
        arguments = QStringList{kind, password} + arguments;
    QProcess process;
    process.start("pdftotext", arguments);
    process.waitForFinished();
    // A failure for another reason gives "failed", so a damaged file cannot pass for one that asks
    // for its password.
    if (process.exitCode() != 0)
        return process.readAllStandardError().contains("Incorrect password") ? "refused" : "failed";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

/// Such as "Encrypted: yes (print:yes copy:yes change:no addNotes:no algorithm:AES-256)".
QString encryptionOf(const QString& path, const QString& password) {
    QProcess process;
    process.start("pdfinfo", QStringList{"-upw", password, path});
    process.waitForFinished();
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype at = info.indexOf("Encrypted:");
    // Empty when pdfinfo prints no such line, for instance because it could not open the file.
    return at < 0 ? QString() : info.mid(at, info.indexOf('\n', at) - at);
}

struct Protected : testing::Test {
    const test::ScratchSite site;
    const QByteArray plain =
        pdfOf(run(R"({"detail": {"height": 10, "items": [{"field": "code", "at": [0, 0, 40, 6]}]}})",
                  feedOf({{.code = "甲乙-1"}})));

    // Each call overwrites the same a.pdf, so a path returned earlier then leads to the newest
    // file.
    QString written(const PdfPasswords& passwords) const {
        writeFile(site.path("a.pdf"), protectedPdf(plain, passwords));
        return site.path("a.pdf");
    }
};

TEST_F(Protected, OpensOnlyWithTheUserPasswordAndChangesOnlyWithTheOwners) {
    struct Case {
        PdfPasswords passwords;
        QString withoutPassword;
        const char* encryption;
    };
    // With a user password alone, whoever opens the file may do everything. An owner password
    // takes away changing and adding notes; given alone, it lets the file open without asking
    // although it is encrypted.
    const Case cases[] = {
        {{.user = "pass"}, "refused", "(print:yes copy:yes change:yes addNotes:yes algorithm:AES-256)"},
        {{.owner = "boss"}, "甲乙-1", "(print:yes copy:yes change:no addNotes:no algorithm:AES-256)"},
        {{.user = "pass", .owner = "boss"},
         "refused",
         "(print:yes copy:yes change:no addNotes:no algorithm:AES-256)"},
        {{.user = "密碼 1", .owner = "主管"},
         "refused",
         "(print:yes copy:yes change:no addNotes:no algorithm:AES-256)"},
    };
    for (const auto& [passwords, withoutPassword, encryption] : cases) {
        SCOPED_TRACE(passwords.user.toStdString() + "/" + passwords.owner.toStdString());
        const QString path = written(passwords);
        EXPECT_EQ(readWith(path), withoutPassword);
        if (!passwords.user.isEmpty()) {
            EXPECT_EQ(readWith(path, passwords.user), "甲乙-1");
        }
        // Without an owner password, the user's must serve as the owner's too.
        EXPECT_EQ(readWith(path, passwords.owner.isEmpty() ? passwords.user : passwords.owner, "-opw"),
                  "甲乙-1");
        // This holds for the file with only an owner password as well: it opens with no password,
        // but not with a wrong one.
        EXPECT_EQ(readWith(path, "wrong"), "refused");
        // simplified() removes the padding pdfinfo puts after the colon.
        EXPECT_EQ(encryptionOf(path, passwords.user).simplified(), QString("Encrypted: yes ") + encryption);
    }
    // With neither password set, the bytes come back unchanged.
    EXPECT_EQ(protectedPdf(plain, {}), plain);
}

TEST_F(Protected, APasswordThatCannotBeKeptWhollyIsRefused) {
    // The limit is 127 bytes of UTF-8, not characters: 128 times x is one too many, and 43 Chinese
    // characters of three bytes make 129.
    const std::pair<PdfPasswords, std::string> cases[] = {
        {{.user = QString(128, 'x')}, "開啟密碼太長"},
        {{.user = "pass", .owner = QString(43, u'密')}, "權限密碼太長"},
        {{.user = "pa\nss"}, "開啟密碼不可有控制字元或換行"},
    };
    for (const auto& [passwords, reason] : cases)
        EXPECT_THAT([&] { protectedPdf(plain, passwords); },
                    testing::ThrowsMessage<Error>(HasSubstr(reason)));
    // Poppler's tools take passwords of at most 32 bytes.
    const QString longest(127, 'x');
    const QString path = written({.user = longest});
    // qpdf exits with 0 here when the file needs a password to open.
    EXPECT_EQ(QProcess::execute("qpdf", {"--requires-password", path}), 0);
    // The decrypted copy needs no password, so readWith can check its text despite Poppler's
    // limit.
    EXPECT_EQ(QProcess::execute("qpdf", {"--password=" + longest, "--decrypt", path, site.path("b.pdf")}), 0);
    EXPECT_EQ(readWith(site.path("b.pdf")), "甲乙-1");
    EXPECT_THAT([&] { protectedPdf("not a pdf", {.user = "pass"}); },
                testing::ThrowsMessage<Error>(HasSubstr("無法為 PDF 檔加上密碼")));
}

} // namespace
} // namespace pdvex::report
