#include <QGuiApplication>
#include <gtest/gtest.h>

// Core tests run with a QGuiApplication (images, fonts, the clipboard's types) and no widget module.
int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
