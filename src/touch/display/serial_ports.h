#pragma once

#include "touch/display/customer_display.h"

#include <QSerialPort>

#include <map>
#include <memory>

namespace pdvex::touch {

/// The host screen's serial ports on the machine's own devices. Port numbers are the host's; `names` says
/// which device each stands for (COM1 is ttyS0 where it says nothing).
class DeviceSerialPorts : public SerialPorts {
public:
    explicit DeviceSerialPorts(std::map<int, QString> names = {}) : names_(std::move(names)) {}

    bool test(int port) override;
    bool send(int port, const QByteArray& bytes) override;
    /// The price display's port, which the host opens and configures.
    void setPriceDisplay(QSerialPort* port) { priceDisplay_ = port; }
    bool sendToPriceDisplay(const QByteArray& bytes) override;

    QString deviceOf(int port) const;

private:
    std::map<int, QString> names_;
    QSerialPort* priceDisplay_ = nullptr;
};

/// A weighing scale on a serial port. Asked with the host's code and a carriage return, it answers a line
/// that holds the weight, such as "ST,GS,+0001.250kg".
class Scale {
public:
    explicit Scale(QString device, int waitMilliseconds = 500)
        : device_(std::move(device)), wait_(waitMilliseconds) {}

    /// `readweight`: the weight read, 0 when the scale answers nothing or the port fails.
    Decimal readWeight(const QString& code);

    /// The weight in an answer of the scale; 0 when it holds none.
    static Decimal weightIn(const QByteArray& answer);

private:
    QString device_;
    int wait_;
};

} // namespace pdvex::touch
