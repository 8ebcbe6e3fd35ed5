#pragma once

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <optional>

namespace pdvex {

/// A message for the user to finish and send. Empty members are not set on it.
struct MailDraft {
    QString address;
    QString subject;
    QString text;
    QString attachment; ///< the full path of one file

    bool operator==(const MailDraft&) const = default;
};

/// An icon on the user's desktop that starts a program.
struct Shortcut {
    QString name; ///< without folder and extension
    QString program;
    QString icon; ///< a file, perhaps followed by a comma and the number of an icon in it
    QString folder;
    QString description;

    bool operator==(const Shortcut&) const = default;
};

/// A document for the system's fax client. The client sends it without a cover page.
struct Fax {
    QString server;   ///< the host of the fax service
    QString document; ///< the full path of the file
    QString recipient;
    QString number;
    QString sender; ///< may be empty, as may the sender's number
    QString senderNumber;

    bool operator==(const Fax&) const = default;
};

/// The keyboards that an entry field may ask for.
enum class Keyboard { English, Phonetic };

/// Names a password that the desktop keeps for the user: what it is for, the server, the account.
struct PasswordKey {
    QString service;
    QString host;
    QString account;

    bool operator==(const PasswordKey&) const = default;
};

/// The clock and the other programs of the workstation. No text ever passes through a shell, and a
/// started program is not waited for. Each `bool` is false when nothing could be started.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Some desktops hand what open() and compose() are given on to a program that says only as it ends that
    /// nothing could open it. That is told here, with the file, the web address or the "mailto:" address.
    std::function<void(const QString& fileOrUrl)> failedLater;

    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }

    /// Shows a file or a web address in the program that the desktop has for it.
    virtual bool open(const QString& fileOrUrl) = 0;
    /// An empty `folder` is the current one.
    virtual bool start(const QString& program, const QStringList& arguments, const QString& folder) = 0;
    virtual bool startCalculator() = 0;
    virtual bool compose(const MailDraft& draft) = 0;
    /// Returns at once. A missing file plays the system's default sound.
    virtual void playSound(const QString& path) = 0;
    /// Replaces one of the same name. Throws Error when it cannot be written.
    virtual void makeShortcut(const Shortcut& shortcut) = 0;
    /// From the desktop's store of secrets, which the user's login unlocks; none when it keeps no such
    /// password. Throws an Error fit for the user when the store cannot be reached.
    virtual std::optional<QString> keptPassword(const PasswordKey& key) = 0;

    virtual QString hostName() const = 0;
    virtual QString osUser() const = 0;
    /// Name and version, such as "Windows 6.01".
    virtual QString operatingSystem() const = 0;
    /// Whether the system is an edition for servers rather than for workstations.
    virtual bool isServerEdition() const = 0;
    /// Whether the system is a 64-bit one, whatever this program is built as.
    virtual bool is64BitSystem() const = 0;

    /// Makes that keyboard the one in use, through the desktop's input-method framework. False when the
    /// desktop has none, or it refused.
    virtual bool switchKeyboard(Keyboard keyboard) = 0;
    virtual bool hasFaxClient() const = 0;
    /// Hands the fax to the system's fax client and gives its job number; nothing when it was refused.
    virtual std::optional<int> sendFax(const Fax& fax) = 0;
};

} // namespace pdvex
