/*
 * Sends bytes to the pole and price displays and reads a weight from a scale, over serial ports.
 * The pole display's port and the scale's are opened and closed within one call, while the price
 * display's is borrowed through a pointer and must already be open. Failures come back as false or
 * as a weight of 0, without a reason.
 */
#include "touch/display/serial_ports.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

namespace pdvex::touch {

// Host port numbers start at 1 and device names at 0, so port 3 without a name of its own is
// /dev/ttyS2.
QString DeviceSerialPorts::deviceOf(int port) const {
    const auto named = names_.find(port);
    return named != names_.end() ? named->second : QString("/dev/ttyS%1").arg(port - 1);
}

bool DeviceSerialPorts::test(int port) {
    QSerialPort serial(deviceOf(port));
    if (!serial.open(QIODevice::ReadWrite))
        return false;
    serial.close();
    return true;
}

bool DeviceSerialPorts::send(int port, const QByteArray& bytes) {
    QSerialPort serial(deviceOf(port));
    const QSerialPort::FlowControl kept = serial.flowControl();
    serial.setFlowControl(QSerialPort::NoFlowControl);
    if (!serial.open(QIODevice::ReadWrite))
        return false;
    bool sent = serial.write(bytes) == bytes.size();
    // The write only queues the bytes. They must drain before the port closes, and a second
    // without progress ends the wait as a failure.
    while (sent && serial.bytesToWrite() > 0)
        sent = serial.waitForBytesWritten(1000);
    serial.setFlowControl(kept);
    serial.close();
    return sent;
}

bool DeviceSerialPorts::sendToPriceDisplay(const QByteArray& bytes) {
    if (!priceDisplay_ || !priceDisplay_->isOpen())
        return false;
    if (priceDisplay_->write(bytes) != bytes.size())
        return false;
    while (priceDisplay_->bytesToWrite() > 0)
        if (!priceDisplay_->waitForBytesWritten(1000))
            return false;
    return true;
}

Decimal Scale::weightIn(const QByteArray& answer) {
    static const QRegularExpression number(R"([-+]?\d+(\.\d+)?)");
    const QRegularExpressionMatch found = number.match(QString::fromLatin1(answer));
    if (!found.hasMatch())
        return 0;
    // "ST,GS,+0001.250kg" yields "+0001.250", and without its plus sign 1.250.
    QString text = found.captured();
    if (text.startsWith('+'))
        text.remove(0, 1);
    return Decimal::parse(text).value_or(Decimal());
}

Decimal Scale::readWeight(const QString& code) {
    QSerialPort serial(device_);
    if (!serial.open(QIODevice::ReadWrite))
        return 0;
    // Drops bytes left from before, which would otherwise be read as this answer.
    serial.clear();
    serial.write(code.toLatin1() + '\r');
    serial.waitForBytesWritten(wait_);
    QByteArray answer;
    // One deadline covers the whole answer, however many pieces it comes in. What has arrived by
    // then is still searched for a number.
    const QDeadlineTimer deadline(wait_);
    while (!answer.contains('\n') && !deadline.hasExpired()) {
        if (serial.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
            answer += serial.readAll();
    }
    serial.close();
    return weightIn(answer.left(answer.indexOf('\n') < 0 ? answer.size() : answer.indexOf('\n')));
}

} // namespace pdvex::touch
