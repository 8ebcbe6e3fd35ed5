/*
 * Sends one message over SMTP with TLS through libcurl, which is loaded at first use. sendMail
 * checks the texts, addresses and host, builds the envelope, headers and MIME parts, then blocks
 * in a single transfer. Meanwhile progress calls back into the program, and an exception from
 * there is carried past the library in Waiting. Problems that are found here are thrown as
 * MailError with the stage at which they arose.
 */
#include "platform/desktop/smtp.h"

#include "platform/desktop/library_on_demand.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

#define CURL(function) PDVEX_ON_DEMAND(CURL_LIBRARY, function)

namespace pdvex {
namespace {

// The code for refusals made here, before libcurl has a say. It equals CURLE_OK, so it can't be
// mistaken for one of the library's failures.
constexpr int kRefused = 0;

// A line break inside a header value would end that header and make the rest of the text a line of
// its own.
void refuseLineBreaks(const QString& text, const char* what) {
    if (text.contains('\r') || text.contains('\n'))
        throw MailError(MailError::Stage::Message, kRefused,
                        QString("%1不可有換行: %2").arg(what, text.simplified()));
}

// Printable ASCII only, from space to "~"; control characters fail. An empty text passes.
bool isPlainAscii(QStringView text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

/// The text as encoded words of UTF-8, each short enough for a header line, on lines of their own.
QByteArray encodedWords(const QString& text) {
    if (isPlainAscii(text))
        return text.toLatin1();
    constexpr int kLongestChunk = 45; // bytes; 60 in base64, within the 75 that one word may have
    QByteArrayList words;
    QByteArray chunk;
    for (qsizetype at = 0; at < text.size();) {
        // A surrogate pair is taken as one character, since each encoded word has to decode by
        // itself and half a pair has no UTF-8 form.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(at, length).toUtf8();
        // Sixteen characters of 3 bytes make 48: the first fifteen fill a word with 45, and the
        // sixteenth starts the next. A character has at most 4 bytes, so the chunk that is put
        // away here is never empty.
        if (chunk.size() + character.size() > kLongestChunk) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += character;
        at += length;
    }
    // Something is always left here, because an empty text has already returned as plain ASCII.
    words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    // The space after the line break marks a continued header line; readers drop such a gap
    // between two encoded words.
    return words.join("\r\n ");
}

// Backslashes are doubled before the quotes are escaped, or the backslashes put before the quotes
// would be doubled too.
QByteArray quoted(const QString& text) {
    return '"' + QString(text).replace('\\', "\\\\").replace('"', "\\\"").toUtf8() + '"';
}

struct Address {
    QString name;
    QString mailbox;
};

/// One address, with or without a name before it in angle brackets.
Address addressIn(const QString& written) {
    static const QRegularExpression named(R"(^(.*)<([^<>]*)>$)");
    static const QRegularExpression mailbox(R"(^[^\s<>()\[\],;:"\\@]+@[^\s<>()\[\],;:"\\@]+$)");
    // Starts with the whole text as the mailbox; only when it ends in angle brackets is it split
    // into name and mailbox.
    Address address{.mailbox = written.trimmed()};
    if (const QRegularExpressionMatch match = named.match(address.mailbox); match.hasMatch()) {
        address.name = match.captured(1).trimmed();
        // The outer quotes go, since headerOf puts its own around a plain name.
        if (address.name.size() >= 2 && address.name.startsWith('"') && address.name.endsWith('"'))
            address.name = address.name.mid(1, address.name.size() - 2);
        address.mailbox = match.captured(2).trimmed();
    }
    // As only ASCII gets through, the later toLatin1 calls lose nothing.
    if (!isPlainAscii(address.mailbox) || !mailbox.match(address.mailbox).hasMatch())
        throw MailError(MailError::Stage::Message, kRefused,
                        QString("郵件地址不正確: %1").arg(written.trimmed()));
    return address;
}

/// Addresses parted by commas or semicolons, as a mail program takes them. A name in quotes may hold either.
std::vector<Address> addressesIn(const QStringList& lists) {
    std::vector<Address> addresses;
    for (const QString& list : lists) {
        QString written;
        bool inQuotes = false;
        // The added comma lets the last address end in the same branch as the others. Blank
        // pieces, such as the middle one of "a;;b", are skipped.
        for (const QChar c : list + ',') {
            if (c == '"')
                inQuotes = !inQuotes;
            if (inQuotes || (c != ',' && c != ';')) {
                written += c;
            } else if (!written.trimmed().isEmpty()) {
                addresses.push_back(addressIn(written));
                written.clear();
            }
        }
    }
    return addresses;
}

QByteArray headerOf(const Address& address) {
    const QByteArray mailbox = address.mailbox.toLatin1();
    if (address.name.isEmpty())
        return mailbox;
    return (isPlainAscii(address.name) ? quoted(address.name) : encodedWords(address.name)) + " <" + mailbox +
           '>';
}

QByteArray dispositionOf(const QString& fileName) {
    if (isPlainAscii(fileName))
        return "Content-Disposition: attachment; filename=" + quoted(fileName);
    // The extended form of the parameter names its character set and percent-encodes the UTF-8
    // bytes: "é.pdf" becomes "%C3%A9.pdf".
    return "Content-Disposition: attachment; filename*=UTF-8''" + QUrl::toPercentEncoding(fileName);
}

using Easy = std::unique_ptr<CURL, void (*)(CURL*)>;
using Mime = std::unique_ptr<curl_mime, void (*)(curl_mime*)>;

/// A list of texts for the library. It is freed with the object unless it is handed over.
class List {
public:
    List() = default;
    List(const List&) = delete;
    // After release the pointer is null, which curl_slist_free_all ignores.
    ~List() { CURL(curl_slist_free_all)(list_); }

    void append(const QByteArray& line) {
        // The library copies the line, so a temporary will do. On failure it returns null and
        // leaves the old list intact, so list_ is replaced only after the check and the destructor
        // can still free it.
        curl_slist* longer = CURL(curl_slist_append)(list_, line.constData());
        if (!longer)
            throw MailError(MailError::Stage::Message, CURLE_OUT_OF_MEMORY, "記憶體不足");
        list_ = longer;
    }
    curl_slist* get() const { return list_; }
    curl_slist* release() { return std::exchange(list_, nullptr); }

private:
    curl_slist* list_ = nullptr;
};

// Puts the library's code into words for the user. sendMail adds the library's own detail in
// brackets, so the default can stay general.
QString reasonFor(CURLcode code, const SmtpServer& server) {
    const QString where = server.host + ':' + QString::number(server.port);
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return QString("郵件伺服器 %1 拒絕帳號 %2 登入,請檢查帳號及密碼").arg(where, server.account);
    case CURLE_COULDNT_RESOLVE_HOST:
        return QString("找不到郵件伺服器 %1").arg(server.host);
    case CURLE_COULDNT_CONNECT:
        return QString("無法連上郵件伺服器 %1,請檢查伺服器名稱、埠號及網路").arg(where);
    case CURLE_OPERATION_TIMEDOUT:
        return QString("郵件伺服器 %1 沒有回應").arg(where);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QString("郵件伺服器 %1 的憑證無法驗證,郵件未傳送").arg(where);
    case CURLE_SSL_CACERT_BADFILE:
        return QString("憑證檔 %1 無法讀取").arg(server.certificates);
    case CURLE_SSL_CONNECT_ERROR:
        return QString("無法與郵件伺服器 %1 建立加密連線").arg(where);
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return QString("與郵件伺服器 %1 的連線中斷或被拒").arg(where);
    case CURLE_READ_ERROR:
        return "附件無法讀取";
    default:
        return QString("郵件無法經由 %1 傳送").arg(where);
    }
}

// Shared by sendMail, which owns it, and progress, which gets its address as a void pointer. It
// holds a reference to the callback, so it must not outlive that call.
struct Waiting {
    const std::function<void()>& whileWaiting;
    std::exception_ptr failure;
};

// Called by the library during the transfer. An exception must not travel through its C code, so
// it is kept in the state; the result 1 makes the library abort, and sendMail throws the exception
// again.
int progress(void* waiting, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<Waiting*>(waiting);
    try {
        if (state.whileWaiting)
            state.whileWaiting();
        return 0;
    } catch (...) {
        state.failure = std::current_exception();
        return 1;
    }
}

} // namespace

void checkHostName(const QString& host) {
    // Either labels of letters, digits and hyphens parted by points, or an IPv6 address in square
    // brackets. The host is put into a URL as it stands, where a "/", "@" or further ":" would
    // change what the other parts mean.
    static const QRegularExpression name(R"(^([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*|\[[0-9A-Fa-f:.]+\])$)");
    if (!name.match(host).hasMatch())
        throw MailError(MailError::Stage::Configuration, kRefused,
                        QString("郵件伺服器的名稱不正確: %1").arg(host));
}

// The texts, addresses and host are checked before libcurl is first used, so a refusal there costs
// no connection. The call returns when the server has taken the message or throws.
void sendMail(const SmtpServer& server, const MailMessage& message,
              const std::function<void()>& whileWaiting) {
    refuseLineBreaks(message.from, "寄件人");
    for (const QString& list : message.to + message.bcc)
        refuseLineBreaks(list, "收件人");
    refuseLineBreaks(message.subject, "郵件主旨");
    // Only the file name goes into a header, so the folders before it are not checked.
    for (const QString& path : message.attachments)
        refuseLineBreaks(QFileInfo(path).fileName(), "附件名稱");
    const Address from = addressIn(message.from);
    const std::vector<Address> to = addressesIn(message.to), bcc = addressesIn(message.bcc);
    // Hidden recipients alone are not enough, because the To header is built from this list.
    if (to.empty())
        throw MailError(MailError::Stage::Message, kRefused, "沒有收件人");
    checkHostName(server.host);
    // With smtps the connection is encrypted from its start, not upgraded later.
    const QString url = QString("smtps://%1:%2").arg(server.host).arg(server.port);

    // The library's handle is freed first, then the message and the lists that it points to.
    char detail[CURL_ERROR_SIZE] = {};
    Waiting waiting{whileWaiting, {}};
    List recipients, headers;
    // Empty for now, as curl_mime_init needs the handle. It is declared before the handle all the
    // same, because locals are destroyed in reverse order.
    Mime mime(nullptr, CURL(curl_mime_free));
    const Easy easy(CURL(curl_easy_init)(), CURL(curl_easy_cleanup));
    if (!easy)
        throw MailError(MailError::Stage::Sending, CURLE_FAILED_INIT, "郵件程式庫無法啟動");
    // The function is variadic and converts nothing, so numeric options must be passed as long,
    // hence 1L and not 1.
    const auto setopt = CURL(curl_easy_setopt);

    QByteArrayList named;
    for (const Address& address : to) {
        recipients.append('<' + address.mailbox.toLatin1() + '>');
        named << headerOf(address);
    }
    // These go into the envelope only; no header names them.
    for (const Address& address : bcc)
        recipients.append('<' + address.mailbox.toLatin1() + '>');
    headers.append("Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    headers.append("From: " + headerOf(from));
    // Each further address goes on a continued line of its own, which keeps long lists from making
    // one overlong line.
    headers.append("To: " + named.join(",\r\n "));
    headers.append("Subject: " + encodedWords(message.subject));

    mime.reset(CURL(curl_mime_init)(easy.get()));
    curl_mimepart* body = CURL(curl_mime_addpart)(mime.get());
    const QByteArray text = message.body.toUtf8();
    CURL(curl_mime_data)(body, text.constData(), size_t(text.size()));
    CURL(curl_mime_type)(body, message.html ? "text/html; charset=utf-8" : "text/plain; charset=utf-8");
    // This encoding keeps the lines short and in ASCII, whatever the body holds.
    CURL(curl_mime_encoder)(body, "quoted-printable");
    for (const QString& path : message.attachments) {
        curl_mimepart* part = CURL(curl_mime_addpart)(mime.get());
        // Only the name is stored here; the content is read during the transfer, so the file must
        // stay until then. A failure at that point arrives as CURLE_READ_ERROR and is given the
        // same stage below.
        if (CURL(curl_mime_filedata)(part, QFile::encodeName(path).constData()) != CURLE_OK)
            throw MailError(MailError::Stage::Attachments, CURLE_READ_ERROR,
                            QString("附件 %1 無法讀取").arg(path));
        CURL(curl_mime_type)(part, QMimeDatabase().mimeTypeForFile(path).name().toLatin1().constData());
        CURL(curl_mime_encoder)(part, "base64");
        List disposition;
        disposition.append(dispositionOf(QFileInfo(path).fileName()));
        // The last argument gives the list to the part, which frees it. Without release it would
        // be freed twice.
        CURL(curl_mime_headers)(part, disposition.release(), 1);
    }

    // The library keeps this pointer, so the buffer is declared before the handle and outlives it.
    setopt(easy.get(), CURLOPT_ERRORBUFFER, detail);
    setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "smtps");
    // Option strings are copied, so these temporaries may go at once. The lists and the MIME tree
    // are not copied and have to last through the transfer.
    setopt(easy.get(), CURLOPT_URL, url.toUtf8().constData());
    setopt(easy.get(), CURLOPT_USERNAME, server.account.toUtf8().constData());
    setopt(easy.get(), CURLOPT_PASSWORD, server.password.toUtf8().constData());
    // When none is given, the library's default certificates apply.
    if (!server.certificates.isEmpty())
        setopt(easy.get(), CURLOPT_CAINFO, QFile::encodeName(server.certificates).constData());
    setopt(easy.get(), CURLOPT_MAIL_FROM, ('<' + from.mailbox.toLatin1() + '>').constData());
    setopt(easy.get(), CURLOPT_MAIL_RCPT, recipients.get());
    setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    setopt(easy.get(), CURLOPT_MIMEPOST, mime.get());
    // Keeps the library from using signals for its timeouts, which would disturb a program with
    // several threads.
    setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, 30L);
    // A slow line may take long for a large attachment, but not stand still.
    setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Less than 1 byte a second for 60 seconds ends the transfer as timed out; there is no limit
    // on the whole time.
    setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, 60L);
    // The progress function is called only when this is switched off.
    setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
    setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, progress);
    setopt(easy.get(), CURLOPT_XFERINFODATA, &waiting);

    const CURLcode code = CURL(curl_easy_perform)(easy.get());
    // Comes before the code is looked at: an abort by progress also yields a failure code, which
    // would hide the caller's own exception behind a general mail error.
    if (waiting.failure)
        std::rethrow_exception(waiting.failure);
    if (code != CURLE_OK) {
        // The buffer stays empty when the library has no detail to give; its general text for the
        // code then takes the place.
        const QString said = QString::fromUtf8(detail).trimmed();
        throw MailError(
            code == CURLE_READ_ERROR ? MailError::Stage::Attachments : MailError::Stage::Sending, code,
            reasonFor(code, server) + " (" +
                (said.isEmpty() ? QString::fromUtf8(CURL(curl_easy_strerror)(code)) : said) + ')');
    }
}

} // namespace pdvex
