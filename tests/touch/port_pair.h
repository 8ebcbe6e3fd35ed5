#pragma once

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QThread>

#include <thread>

namespace pdvex::touch::test {

/// Two ends of a pseudo-terminal pair: what is written to one is read from the other.
class PortPair {
public:
    explicit PortPair(const QString& folder, const QString& name, bool listen = true)
        : near_(folder + "/" + name + "-near"), far_(folder + "/" + name + "-far") {
        socat_.start("socat", {"pty,raw,echo=0,link=" + near_, "pty,raw,echo=0,link=" + far_});
        for (int i = 0; i < 100 && !(QFile::exists(near_) && QFile::exists(far_)); ++i)
            QThread::msleep(20);
        listener_.setPortName(far_);
        ready_ = listen ? listener_.open(QIODevice::ReadWrite) : QFile::exists(far_);
    }
    ~PortPair() {
        listener_.close();
        socat_.kill();
        socat_.waitForFinished();
    }

    bool ready() const { return ready_; }
    const QString& device() const { return near_; }
    const QString& farEnd() const { return far_; }
    QSerialPort& listener() { return listener_; }

    /// All that arrived within a short while.
    QByteArray received() {
        QByteArray all;
        while (listener_.waitForReadyRead(150))
            all += listener_.readAll();
        return all;
    }

private:
    QString near_, far_;
    QProcess socat_;
    QSerialPort listener_;
    bool ready_ = false;
};

/// A device on the far end of a pair, such as a scale: it waits for one request ending in a carriage
/// return, keeps it, and answers it once.
class AnsweringDevice {
public:
    AnsweringDevice(const QString& farEnd, QByteArray answer)
        : thread_([this, farEnd, answer = std::move(answer)] {
              QSerialPort far(farEnd);
              if (!far.open(QIODevice::ReadWrite))
                  return;
              while (!asked_.contains('\r') && far.waitForReadyRead(2000))
                  asked_ += far.readAll();
              far.write(answer);
              far.waitForBytesWritten(1000);
              QThread::msleep(200);
          }) {
        QThread::msleep(100); // its end is open before the near end asks
    }
    ~AnsweringDevice() { finish(); }

    /// The request, once the device has answered it.
    QByteArray asked() {
        finish();
        return asked_;
    }

private:
    void finish() {
        if (thread_.joinable())
            thread_.join();
    }

    QByteArray asked_;
    std::thread thread_;
};

} // namespace pdvex::touch::test
