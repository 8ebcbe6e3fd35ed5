/*
 * Sends mail from site programs to a real TLS server on the loopback address and compares what
 * arrived with what was asked. The fixture starts the server first, then writes a mail.conf with
 * its port and authority and puts the password into the desktop's keyring. Tests run a program,
 * answer the box that reports the outcome, and read the messages back from the numbered JSON files
 * in the server's folder. The last two tests send nothing: they check the reading of the settings
 * and the cutting of a text into array elements.
 */
#include "core/site_programs.h"
#include "core/smtp_mail.h"
#include "framework/start_program.h"
#include "framework/workbench.h"
#include "platform/desktop/files.h"
#include "platform/desktop/paths.h"
#include "schema/resources.h"
#include "support/doc_examples.h"
#include "support/story.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pdvex::test {
namespace {

using db::workline;
using testing::HasSubstr;
using testing::StartsWith;

constexpr char kAccount[] = "office@example.com";
constexpr char kPassword[] = "right horse";

/// A mail server on 127.0.0.1 that speaks TLS with a certificate from an authority of its own, and lets
/// one account log in. It ends with the object.
class MailServer {
public:
    MailServer() {
        // Runs openssl in the server's own folder, so that the bare file names below land there,
        // and throws with its error text when a step fails.
        const auto run = [this](const QStringList& arguments) {
            QProcess tool;
            tool.setWorkingDirectory(folder_.path());
            tool.start("openssl", arguments);
            tool.waitForFinished();
            if (tool.exitCode() != 0)
                throw Error("openssl: " + tool.readAllStandardError());
        };
        const QStringList newKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        run(QStringList{"req", "-x509"} + newKey +
            QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Test authority"});
        // The server gets only a request here; the authority signs it below, so a client that
        // trusts ca.pem accepts the server, and one that does not refuses it.
        run(QStringList{"req"} + newKey +
            QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=localhost"});
        writeFile(folder_.filePath("names.cnf"), "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
        run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
             "-out", "server.pem", "-days", "2", "-extfile", "names.cnf"});

        makeFolder(folder_.filePath("messages"));
        // Debian's own interpreter, which has the server's library.
        server_.start("/usr/bin/python3",
                      {SMTP_SERVER, folder_.filePath("server.pem"), folder_.filePath("server.key"), kAccount,
                       kPassword, folder_.filePath("messages")});
        if (!server_.waitForReadyRead(10'000))
            throw Error("the mail server did not start: " + server_.readAllStandardError());
        port_ = server_.readLine().trimmed().toInt();
    }
    ~MailServer() {
        // Closing its input is the request to stop; a server still running after five seconds is
        // killed, and the last wait collects it before the folder goes.
        server_.closeWriteChannel();
        if (!server_.waitForFinished(5000))
            server_.kill();
        server_.waitForFinished();
    }

    int port() const { return port_; }
    QString authority() const { return folder_.filePath("ca.pem"); }

    /// The messages that it took, in order.
    std::vector<QJsonObject> messages() const {
        std::vector<QJsonObject> taken;
        for (int number = 1; QFile::exists(folder_.filePath(QString("messages/%1.json").arg(number)));
             ++number)
            taken.push_back(
                QJsonDocument::fromJson(readFile(folder_.filePath(QString("messages/%1.json").arg(number))))
                    .object());
        return taken;
    }

private:
    // Declared before the process, so the folder is destroyed after it and outlives a server that
    // still uses its files.
    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};

/// A port of 127.0.0.1 on which nobody listens.
int unusedPort() {
    // Binding to port 0 lets the system pick a free port, getsockname tells which, and closing
    // gives it up again, so a connection to it is refused as long as no other program takes it.
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

QStringList textsOf(const QJsonValue& list) {
    QStringList texts;
    for (const QJsonValue& value : list.toArray())
        texts << value.toString();
    return texts;
}

/// The text of a PDF file as a reader shows it, or "refused" when the password does not open it.
QString pdfText(const QByteArray& pdf, const QString& password = {}) {
    QTemporaryDir folder;
    writeFile(folder.filePath("a.pdf"), pdf);
    QProcess reader;
    reader.start("pdftotext", (password.isEmpty() ? QStringList() : QStringList{"-upw", password}) +
                                  QStringList{"-raw", folder.filePath("a.pdf"), "-"});
    reader.waitForFinished();
    // Only a wrong password counts as refused; another failure gives a word of its own, so a
    // damaged file cannot pass for a protected one.
    if (reader.exitCode() != 0)
        return reader.readAllStandardError().contains("Incorrect password") ? "refused" : "unreadable";
    return QString::fromUtf8(reader.readAllStandardOutput());
}

class Mail : public Story {
protected:
    Mail() {
        configure(QString("host = 127.0.0.1\nport = %1\naccount = %2\ncertificates = %3  # the test's own\n")
                      .arg(server.port())
                      .arg(kAccount, server.authority()));
        desktop.passwords->emplace(kAccount, kPassword);
    }
    void configure(const QString& text) { site.write("data/mail.conf", text.toUtf8()); }

    /// Runs a site program; it may stop in a box.
    void runProgram(const QByteArray& source) {
        site.write("prg/mail.prg", source);
        perform([this] { runSiteProgram(session(), site.path("prg/mail.prg"), {}, showProgramBox); });
    }
    /// Sends through a site program and answers the box that tells how it went, which it gives.
    QString send(const QString& arguments, const QString& screenshotName = {}) {
        // The program stops in the box, so its result file is read only after the answer. The
        // result is true after a failed sending as well, since the failure cases come through here
        // too; the box alone tells the two apart.
        runProgram(QString("writeText('result', String(SendMailByGmail(%1)));").arg(arguments).toUtf8());
        if (!screenshotName.isEmpty())
            screenshot(screenshotName);
        const QString told = title() + ": " + box();
        answer(box().section('\n', 0, 0));
        EXPECT_EQ(site.read("result"), "true");
        return told;
    }

    // A member is built before the constructor's body runs, and that body already needs the port
    // and the authority.
    MailServer server;
};

TEST_F(Mail, AnExportProgramMailsTheLinesAsAProtectedPdfWithTheOtherFilesOfItsList) {
    for (const char* code : {"A", "B"})
        given(
            {{workline.line_no, code}, {workline.linename, QString("組立線") + code}, {workline.manwork, 8}});
    site.write("notes.txt", "請查收");
    // The file list holds three entries: the protected PDF made just before, a name that does not
    // exist, and a text file. Only the first and the last may arrive.
    site.write("prg/ex_pworkline.prg", R"(
        const file = tempfile("F") + ".pdf";
        bz_rpt2pdf("", "rpworkline", file, "pass");
        SendMailByGmail("王經理 <boss@example.com>", "clerk@example.com; 陳小姐 <chen@example.com>",
                        "生產線一覽表 " + _xtoday, "<html><body>附上<b>生產線</b>一覽表</body></html>",
                        file + ";missing.pdf;notes.txt");)");
    perform([this] { bench().open("pworkline", Rights()); });
    click("exportbtn");
    EXPECT_EQ(title(), "傳送成功");
    screenshot("mail-sent");
    EXPECT_EQ(box(), "郵件已傳送成功至\nclerk@example.com; 陳小姐 <chen@example.com>");
    answer("郵件已傳送成功至");

    const std::vector<QJsonObject> messages = server.messages();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject& message = messages[0];
    EXPECT_EQ(message["from"].toString(), "boss@example.com");
    // The sender is the third recipient: the message goes there too, yet no header says so, which
    // the check for Bcc below confirms.
    EXPECT_THAT(textsOf(message["recipients"]),
                ElementsAre("clerk@example.com", "chen@example.com", "boss@example.com"));
    const QJsonObject headers = message["headers"].toObject();
    EXPECT_EQ(headers["From"].toString(), "王經理 <boss@example.com>");
    EXPECT_EQ(headers["To"].toString(), "clerk@example.com, 陳小姐 <chen@example.com>");
    EXPECT_EQ(headers["Subject"].toString(), "生產線一覽表 113.01.05");
    EXPECT_FALSE(headers.contains("Bcc"));
    const QJsonObject body = message["body"].toObject();
    EXPECT_EQ(body["type"].toString() + ";" + body["charset"].toString(), "text/html;utf-8");
    EXPECT_EQ(body["text"].toString().trimmed(), "<html><body>附上<b>生產線</b>一覽表</body></html>");

    const QJsonArray attachments = message["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 2);
    EXPECT_EQ(attachments[0]["type"].toString(), "application/pdf");
    EXPECT_TRUE(attachments[0]["name"].toString().endsWith(".pdf"));
    const QByteArray pdf = QByteArray::fromBase64(attachments[0]["content"].toString().toLatin1());
    EXPECT_EQ(pdfText(pdf), "refused");
    EXPECT_THAT(pdfText(pdf, "pass").toStdString(), HasSubstr("組立線B"));
    EXPECT_EQ(attachments[1]["name"].toString() + " " + attachments[1]["type"].toString(),
              "notes.txt text/plain");
    EXPECT_EQ(QByteArray::fromBase64(attachments[1]["content"].toString().toLatin1()), "請查收");

    EXPECT_THAT(desktop.passwordsAsked,
                ElementsAre(PasswordKey{kMailPasswordService, "127.0.0.1", kAccount}));
}

TEST_F(Mail, AttachesTheFilesOfTheListUpToItsFirstEmptyEntryAndSkipsTheMissingOnes) {
    site.write("a.pdf", "A");
    site.write("報表 b.txt", "B");
    // Each row gives a list and the names that must arrive. In the first, the empty entry between
    // the two semicolons ends the list, so the text file after it is left out although it exists.
    // In the third, the blank after the semicolon belongs to the name, no such file is found, and
    // only a.pdf goes out. A list with nothing to attach still sends the message.
    const std::pair<const char*, QStringList> cases[] = {
        {"a.pdf;;報表 b.txt", {"a.pdf"}},
        {"a.pdf;missing.pdf;報表 b.txt", {"a.pdf", "報表 b.txt"}},
        {"a.pdf; 報表 b.txt", {"a.pdf"}},
        {"報表 b.txt", {"報表 b.txt"}},
        {"missing.pdf", {}},
        {"", {}},
    };
    for (const auto& [files, attached] : cases) {
        EXPECT_EQ(
            send(QString("'office@example.com', 'x@example.com', 'List', 'plain text', '%1'").arg(files)),
            "傳送成功: 郵件已傳送成功至\nx@example.com");
        const QJsonObject message = server.messages().back();
        QStringList names;
        for (const QJsonValue& attachment : message["attachments"].toArray())
            names << attachment["name"].toString();
        EXPECT_EQ(names, attached) << files;
        EXPECT_EQ(message["body"]["type"].toString(), "text/plain");
    }
    EXPECT_EQ(server.messages().size(), std::size(cases));
}

TEST_F(Mail, AGivenAccountAndPasswordNeedNoKeyringAndALongSubjectArrivesWhole) {
    // With no keyring at all, the sending can succeed only on the account and password passed as
    // its last two arguments.
    desktop.passwords.reset();
    // Nor an account in the settings.
    configure(QString("host = 127.0.0.1\nport = %1\ncertificates = %2\n")
                  .arg(server.port())
                  .arg(server.authority()));
    // 120 characters of three UTF-8 bytes and one of four are far more than one encoded word of a
    // header may hold, so the subject has to be split and joined again without damage to a
    // character.
    const QString subject = QString("一二三四五六七八九十").repeated(12) + " 🏭 end";
    EXPECT_THAT(send(QString("'office@example.com', 'x@example.com', '%1', 'b', '', '%2', '%3'")
                         .arg(subject, kAccount, kPassword))
                    .toStdString(),
                StartsWith("傳送成功"));
    EXPECT_TRUE(desktop.passwordsAsked.empty());
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.messages()[0]["headers"].toObject()["Subject"].toString(), subject);
}

TEST_F(Mail, EveryFailureIsToldInItsBoxAndNothingIsSent) {
    const int nobody = unusedPort();
    const QString configured = site.read("data/mail.conf");
    const QString sending = "'office@example.com', 'x@example.com', 'a', 'b', ''";

    struct Case {
        std::function<void()> arrange;
        QString arguments;
        std::string told;
    };
    // Each expected text is only a part of the box; where it ends in a colon, the port would
    // follow, which differs from run to run. The cases with a line break or a second address
    // inside an argument must fail before they could add a header or a recipient.
    const Case cases[] = {
        {[&] { desktop.passwords->at(kAccount) = "wrong"; }, sending,
         "錯誤代號:         67\n錯誤行號:          4\n錯誤訊息: 郵件伺服器 127.0.0.1:"},
        {[&] {
             configure(QString(configured).replace(QString::number(server.port()), QString::number(nobody)));
         },
         sending, "錯誤代號:          7\n錯誤行號:          4\n錯誤訊息: 無法連上郵件伺服器 127.0.0.1:"},
        {[&] { configure(configured.left(configured.indexOf("certificates"))); }, sending,
         "錯誤代號:         60\n錯誤行號:          4\n錯誤訊息: 郵件伺服器 127.0.0.1:"},
        {[] {}, "'office@example.com', 'x@example.com', 'a\\r\\nBcc: y@example.com', 'b', ''",
         "錯誤代號:          0\n錯誤行號:          2\n錯誤訊息: 郵件主旨不可有換行: a Bcc: y@example.com"},
        {[] {}, "'office@example.com', 'x@example.com\\nBcc: y@example.com', 'a', 'b', ''",
         "錯誤代號:          0\n錯誤行號:          2\n錯誤訊息: 收件人不可有換行"},
        {[] {}, "'office@example.com', 'x@example.com>, <y@example.com', 'a', 'b', ''",
         "錯誤代號:          0\n錯誤行號:          2\n錯誤訊息: 郵件地址不正確: x@example.com>"},
        {[] {}, "'王 <王@example.com>', 'x@example.com', 'a', 'b', ''",
         "錯誤訊息: 郵件地址不正確: 王 <王@example.com>"},
        {[&] { desktop.passwords->clear(); }, sending,
         "錯誤代號:          0\n錯誤行號:          1\n錯誤訊息: 桌面的密碼庫中沒有帳號 office@example.com 在郵件伺服器 "
         "127.0.0.1 的密碼"},
        {[&] { desktop.passwords.reset(); }, sending, "錯誤行號:          1\n錯誤訊息: 無法使用桌面的密碼庫"},
        {[&] { QFile::remove(site.path("data/mail.conf")); }, sending, "錯誤訊息: 找不到郵件設定檔"},
        {[&] { configure("host = 127.0.0.1\nport = 4x5\naccount = a"); }, sending,
         "第 2 行不正確: port = 4x5"},
        {[&] { configure("host = 127.0.0.1"); }, sending, "須有帳號 account"},
        {[&] { configure("host = 127.0.0.1/x\naccount = a"); }, sending,
         "郵件伺服器的名稱不正確: 127.0.0.1/x"},
    };
    for (const Case& given : cases) {
        // A case may change, empty or remove the keyring and the settings, so both are put back
        // before the next one is arranged.
        desktop.passwords = {{{kAccount, kPassword}}};
        configure(configured);
        given.arrange();
        const QString told = send(given.arguments, &given == cases ? "mail-refused" : "");
        EXPECT_THAT(told.toStdString(), HasSubstr(given.told)) << given.arguments.toStdString();
        EXPECT_THAT(told.toStdString(), StartsWith("傳送失敗: 錯誤代號:"));
    }
    EXPECT_TRUE(server.messages().empty());
}

TEST_F(Mail, TheSettingsAreReadAsTheAdministratorsPageShowsThem) {
    // The page's own sample is the input, so a page that no longer matches what the program reads
    // makes this test fail.
    site.write("data/mail.conf", docExample("data/mail.conf", "administration.md"));
    const MailConfiguration configuration = MailConfiguration::of(Paths(site.folder()));
    EXPECT_EQ(configuration.host + " " + configuration.account, "smtp.example.com office@example.com");
    EXPECT_EQ(configuration.port, 465);
    EXPECT_EQ(configuration.certificates, site.path("certs/our-ca.pem"));
}

TEST_F(Mail, ASiteProgramCutsTextsIntoTheElementsOfItsArray) {
    // Blanks around the separator are dropped, so ' ; ' cuts at ';'. The array keeps its five
    // elements: three parts, the second of them empty, and two empty ones to fill it. An array
    // without elements stays empty.
    runProgram(R"(
        const parts = new Array(5), none = [];
        M_Carray("a.pdf;;b.pdf", " ; ", parts);
        M_Carray("a b", "", none);
        writeText("parts", JSON.stringify(parts) + none.length);)");
    EXPECT_EQ(site.read("parts"), R"(["a.pdf","","b.pdf","",""]0)");

    // Blanks in the text are kept, unlike those around a separator. A separator of blanks alone
    // acts as a single one: 'a b  c' gives a, b, an empty part and c, where two blanks taken whole
    // would give 'a b' and c. '--' is used whole, and elements beyond the last part are empty.
    const std::tuple<const char*, const char*, int, QStringList> cases[] = {
        {"a.pdf;b.pdf", ";", 3, {"a.pdf", "b.pdf", ""}},
        {"a.pdf; b.pdf ;", ";", 3, {"a.pdf", " b.pdf ", ""}},
        {"a b  c", "  ", 4, {"a", "b", "", "c"}},
        {"x--y--", "--", 3, {"x", "y", ""}},
        {"", ";", 2, {"", ""}},
        {"abc", ";", 1, {"abc"}},
    };
    for (const auto& [text, separator, count, parts] : cases)
        EXPECT_EQ(M_Carray(text, separator, count), parts) << text;
}

} // namespace
} // namespace pdvex::test
