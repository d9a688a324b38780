#include <QApplication>
#include <gtest/gtest.h>

// One application object for every test program: widget tests need it, core tests do not mind it.
int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  // Test discovery and hand runs need no display; the few X11 tests set the platform themselves.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
