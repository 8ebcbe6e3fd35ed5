/*
 * Encrypts a PDF in memory with qpdf. The passwords are checked and turned into UTF-8 first; then
 * the file is read, the encryption set and the result written to a buffer of qpdf's, which is
 * copied out. Reading and writing report through one check that turns a failure into an Error.
 * Without passwords the input is returned as it is.
 */
#include "platform/report/pdf_protection.h"

#include "platform/desktop/library_on_demand.h"
#include "platform/values/error.h"

#include <qpdf/qpdf-c.h>

#include <memory>

#define QPDF(function) PDVEX_ON_DEMAND(QPDF_LIBRARY, function)

namespace pdvex::report {
namespace {

/// The encryption hashes at most this many bytes of a password, and drops the rest unseen.
constexpr qsizetype kLongestPassword = 127;

QByteArray passwordBytes(const QString& password, const QString& which) {
    for (const QChar character : password)
        if (character.category() == QChar::Other_Control)
            throw Error(QString("PDF 檔的%1不可有控制字元或換行").arg(which));
    const QByteArray bytes = password.toUtf8();
    // Bytes count, not characters: 42 Chinese characters of 3 bytes make 126 and pass, 43 make 129
    // and do not.
    if (bytes.size() > kLongestPassword)
        throw Error(QString("PDF 檔的%1太長: 最多 %2 個英文字母或數字, 一個中文字算 3 個")
                        .arg(which)
                        .arg(kLongestPassword));
    return bytes;
}

using Handle = std::unique_ptr<std::remove_pointer_t<qpdf_data>, void (*)(qpdf_data)>;

void check(qpdf_data qpdf, QPDF_ERROR_CODE code) {
    // The code is a set of flags; warnings alone do not stop the work.
    if (!(code & QPDF_ERRORS))
        return;
    const QString reason =
        QPDF(qpdf_has_error)(qpdf)
            ? QString::fromUtf8(QPDF(qpdf_get_error_full_text)(qpdf, QPDF(qpdf_get_error)(qpdf)))
            : QString();
    throw Error(QString("無法為 PDF 檔加上密碼: %1").arg(reason));
}

} // namespace

QByteArray protectedPdf(const QByteArray& pdf, const PdfPasswords& passwords) {
    if (passwords.user.isEmpty() && passwords.owner.isEmpty())
        return pdf;
    const QByteArray user = passwordBytes(passwords.user, "開啟密碼");
    const QByteArray owner = passwords.owner.isEmpty() ? user : passwordBytes(passwords.owner, "權限密碼");
    const bool restricted = !passwords.owner.isEmpty();

    // The handle frees qpdf's data on every way out, also when check throws. qpdf_cleanup wants
    // the address of the pointer, hence the lambda.
    const Handle qpdf(QPDF(qpdf_init)(), [](qpdf_data data) { QPDF(qpdf_cleanup)(&data); });
    QPDF(qpdf_set_suppress_warnings)(qpdf.get(), QPDF_TRUE);
    // The name only labels qpdf's messages; no such file is opened.
    check(qpdf.get(), QPDF(qpdf_read_memory)(qpdf.get(), "report.pdf", pdf.constData(),
                                             static_cast<unsigned long long>(pdf.size()), nullptr));
    // This creates the writer, so it has to come before the encryption is set.
    check(qpdf.get(), QPDF(qpdf_init_write_memory)(qpdf.get()));
    QPDF(qpdf_set_r6_encryption_parameters2)
    (qpdf.get(), user.constData(), owner.constData(),
     /*accessibility*/ QPDF_TRUE, /*extract*/ QPDF_TRUE,
     /*assemble*/ !restricted, /*annotate and form*/ !restricted,
     /*form filling*/ !restricted, /*modify other*/ !restricted, qpdf_r3p_full,
     /*encrypt metadata*/ QPDF_TRUE);
    check(qpdf.get(), QPDF(qpdf_write)(qpdf.get()));
    // The buffer belongs to qpdf and goes with the handle, so QByteArray copies it before that is
    // released.
    return {reinterpret_cast<const char*>(QPDF(qpdf_get_buffer)(qpdf.get())),
            qsizetype(QPDF(qpdf_get_buffer_length)(qpdf.get()))};
}

} // namespace pdvex::report
