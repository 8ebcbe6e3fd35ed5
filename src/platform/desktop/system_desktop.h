#pragma once

#include "platform/desktop/desktop.h"

class QUrl;

namespace pdvex {

/// The calculator that the desktop offers, or empty when it has none.
QString calculator();

/// The desktop that the program really runs on.
class SystemDesktop : public Desktop {
public:
    QDateTime now() const override;

    bool open(const QString& fileOrUrl) override;
    bool start(const QString& program, const QStringList& arguments, const QString& folder) override;
    bool startCalculator() override;
    bool compose(const MailDraft& draft) override;
    void playSound(const QString& path) override;
    void makeShortcut(const Shortcut& shortcut) override;
    std::optional<QString> keptPassword(const PasswordKey& key) override;

    QString hostName() const override;
    QString osUser() const override;
    QString operatingSystem() const override;
    bool isServerEdition() const override;
    bool is64BitSystem() const override;
    bool switchKeyboard(Keyboard keyboard) override;
    bool hasFaxClient() const override;
    std::optional<int> sendFax(const Fax& fax) override;

private:
    bool openAddress(const QUrl& url, const QString& target);
    /// Starts a program that hands `target` on to another, and tells failedLater when it fails.
    bool handOn(const QString& opener, const QStringList& arguments, const QString& target);
};

} // namespace pdvex
