#pragma once

#include <QObject>

class QSocketNotifier;

/// Turns SIGTERM, SIGHUP and SIGINT (a logout without a session manager, a stopped user session, a
/// closed terminal, Ctrl+C) into the signal Requested, delivered by the event loop. The handler itself
/// only writes one byte into a pipe; everything else runs on the user-interface thread. A signal that was
/// ignored when the object was made (SIGHUP under "nohup") is left ignored, and each signal gets back what
/// it had when the object goes. One object per program. Does nothing on platforms without these signals.
class TerminationSignals : public QObject
{
  Q_OBJECT

public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

signals:
  void Requested();

private:
  QSocketNotifier* Notifier = nullptr;
};
