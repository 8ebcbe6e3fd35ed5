#pragma once

#include "touch/host/host.h"

#include <QByteArray>

/// What the customer display needs of the screen whose lines it shows.
namespace pdvex::touch {

/// The serial ports of the host screen: the pole display's (by port number), the price display's, which
/// the host opens itself, and the scale's. A port that fails says false and never throws.
class SerialPorts {
public:
    virtual ~SerialPorts() = default;
    /// Opens the port and closes it again.
    virtual bool test(int port) = 0;
    /// Opens the port without handshaking, sends the bytes, restores the handshaking and closes it.
    virtual bool send(int port, const QByteArray& bytes) = 0;
    /// Sends to the price display, which the host keeps open.
    virtual bool sendToPriceDisplay(const QByteArray& bytes) = 0;
};

/// A screen that feeds the customer display: its serial ports and the second-screen program.
class DisplayHost : public virtual Host {
public:
    int pdispport = 1; ///< the formset's property: the pole display's port number

    /// Starts the customer second-screen program without waiting for it.
    virtual void startSecondScreen() = 0;
    /// The folder of the second screen's two tables.
    virtual QString secondScreenFolder() const = 0;
    /// The pole display's and the price display's ports; null when the screen has none.
    virtual SerialPorts* serialPorts() { return nullptr; }
};

} // namespace pdvex::touch
