#pragma once

#include <QAccessible>
#include <QGuiApplication>
#include <QString>
#include <QTest>
#include <vector>

/// Records what the program tells assistive technology while it lives: it stands in for a screen reader
/// (accessibility switched on, every update handed to it) and puts the previous state back at the end.
class AccessibleEventRecorder
{
public:
  struct Entry
  {
    QAccessible::Event Type;
    QObject* Object = nullptr;
    int Child = -1;
    QString Name;  ///< the name of what the event is about (the child's, for a child)
    QString Value; ///< for a value change, the new value as text
  };

  AccessibleEventRecorder() : WasActive(QAccessible::isActive())
  {
    Current = this;
    Previous = QAccessible::installUpdateHandler(&Record);
    QAccessible::setActive(true);
    // On a desktop platform the accessibility bridge switches on once it has reached its bus; the
    // offscreen platform has none.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      Active = QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
  }

  /// Whether updates reach the recorder: only while the platform's accessibility is on, which needs a
  /// desktop platform and an accessibility bus (tests/support/with_accessibility_bus.sh); the tests that
  /// read updates run there and skip on the offscreen platform.
  bool Available() const { return Active; }
  ~AccessibleEventRecorder()
  {
    QAccessible::installUpdateHandler(Previous);
    QAccessible::setActive(WasActive);
    Current = nullptr;
  }
  AccessibleEventRecorder(const AccessibleEventRecorder&) = delete;
  AccessibleEventRecorder& operator=(const AccessibleEventRecorder&) = delete;

  /// The events of that type about `object`, in order.
  std::vector<Entry> Of(QAccessible::Event type, const QObject* object) const
  {
    std::vector<Entry> found;
    for (const Entry& entry : Events)
      if (entry.Type == type && entry.Object == object)
        found.push_back(entry);
    return found;
  }
  void Clear() { Events.clear(); }

  std::vector<Entry> Events;

private:
  static void Record(QAccessibleEvent* event)
  {
    if (Current == nullptr)
      return;
    Entry entry{event->type(), event->object(), event->child(), {}, {}};
    if (QAccessibleInterface* about = event->accessibleInterface())
      entry.Name = about->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged)
      entry.Value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    Current->Events.push_back(entry);
  }

  static inline AccessibleEventRecorder* Current = nullptr;
  QAccessible::UpdateHandler Previous = nullptr;
  bool WasActive = false;
  bool Active = false;
};
