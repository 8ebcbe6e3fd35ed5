#pragma once

#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <QThread>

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

} // namespace pdvex::touch::test
