/*
 * Stands in for the real desktop: a test sets the plain fields to choose how the desktop behaves,
 * lets the program make its calls, and then reads the requests back from the lists. Opening and
 * mailing share one path to their outcome, which can report success first and a failure later from
 * the event loop.
 */
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/values/error.h"

#include <QCoreApplication>

#include <map>
#include <vector>

namespace pdvex::test {

/// Records what the program asks of the desktop, and starts nothing. Its clock stands still.
class FakeDesktop : public Desktop {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString folder;
    };

    QDate date{2024, 1, 5};
    QTime time{9, 30};
    QString system = "Windows 6.01";
    bool serverEdition = false;
    bool bits64 = true;
    bool hasInputMethods = false;
    std::vector<Keyboard> keyboards;
    bool faxClient = false;
    std::vector<Fax> faxes;
    bool works = true; ///< false: a desktop on which nothing is installed
    /// A desktop whose opener takes a file or an address, and soon says that nothing could open it.
    bool failsLater = false;

    QStringList opened;
    std::vector<Start> started;
    int calculators = 0;
    std::vector<MailDraft> drafts;
    QStringList sounds;
    std::vector<Shortcut> shortcuts;
    /// The store of secrets, by the password's account. Without one, it cannot be reached.
    std::optional<std::map<QString, QString>> passwords = std::map<QString, QString>();
    std::vector<PasswordKey> passwordsAsked;

    QDateTime now() const override { return {date, time}; }

    bool open(const QString& fileOrUrl) override {
        opened << fileOrUrl;
        return handedOn(fileOrUrl);
    }
    bool start(const QString& program, const QStringList& arguments, const QString& folder) override {
        started.push_back({program, arguments, folder});
        return works;
    }
    bool startCalculator() override {
        ++calculators;
        return works;
    }
    bool compose(const MailDraft& draft) override {
        drafts.push_back(draft);
        return handedOn("mailto:" + draft.address);
    }
    void playSound(const QString& path) override { sounds << path; }
    void makeShortcut(const Shortcut& shortcut) override { shortcuts.push_back(shortcut); }
    // The key is noted before the outcome is known, so a test sees the question even when this
    // throws. An account without an entry gives nullopt, which differs from a store that cannot be
    // reached.
    std::optional<QString> keptPassword(const PasswordKey& key) override {
        passwordsAsked.push_back(key);
        if (!passwords)
            throw Error("無法使用桌面的密碼庫: 沒有密碼服務");
        const auto kept = passwords->find(key.account);
        return kept == passwords->end() ? std::nullopt : std::optional(kept->second);
    }

    QString hostName() const override { return "office-1"; }
    QString osUser() const override { return "clerk"; }
    QString operatingSystem() const override { return system; }
    bool isServerEdition() const override { return serverEdition; }
    bool is64BitSystem() const override { return bits64; }
    bool switchKeyboard(Keyboard keyboard) override {
        // Unlike a refused start or fax, a refused switch leaves no entry in the list.
        if (hasInputMethods)
            keyboards.push_back(keyboard);
        return hasInputMethods;
    }
    bool hasFaxClient() const override { return faxClient; }
    std::optional<int> sendFax(const Fax& fax) override {
        faxes.push_back(fax);
        // The number follows from the count of requests: the first fax gets 1 + 40 = 41, the next
        // 42. Refused faxes are in the list too and so use up a number.
        return works ? std::optional(int(faxes.size()) + 40) : std::nullopt;
    }

private:
    // The failure is queued rather than called here, so that the caller has its true back before
    // failedLater() runs. That needs a running event loop and this object still alive by then.
    // When works is false, the answer is false at once and nothing follows.
    bool handedOn(const QString& target) {
        if (works && failsLater) {
            QMetaObject::invokeMethod(
                qApp, [this, target] { failedLater(target); }, Qt::QueuedConnection);
        }
        return works;
    }
};

} // namespace pdvex::test
