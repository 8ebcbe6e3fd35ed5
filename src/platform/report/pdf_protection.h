#pragma once

#include <QByteArray>
#include <QString>

namespace pdvex::report {

/// The passwords of a PDF file. An empty one is not set.
struct PdfPasswords {
    QString user;  ///< asked for before the file opens
    QString owner; ///< needed to change or assemble it
};

/// The file encrypted with AES-256. With only a user password, that one is the owner's too, since an empty
/// owner password would open the file without asking. Everyone who opens the file may print and copy it;
/// when an owner password is set, only its holder may change it.
///
/// Throws an Error fit for the user when a password cannot be used, or when the file cannot be read.
QByteArray protectedPdf(const QByteArray& pdf, const PdfPasswords& passwords);

} // namespace pdvex::report
