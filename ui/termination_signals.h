#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT into a signal of the event loop. The handler only writes the
// signal's number into a socket pair, as nothing else is safe inside a signal handler; the event
// loop reads it and emits received(). What ending means is left to the application.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    int fds[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
};
