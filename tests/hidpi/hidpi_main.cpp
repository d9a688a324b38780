#include "hidpi_support.h"

#include <QApplication>
#include <cstring>
#include <gtest/gtest.h>

namespace {

double Scale = 1.0;

} // namespace

double RunScale()
{
  return Scale;
}

// The scale factor comes as --scale=<factor> and is set before the application starts, as a screen's
// would be; fractional factors are passed through unrounded, as the program does.
int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--scale=", 8) == 0)
      Scale = std::atof(argv[i] + 8);
  }
  if (!(Scale >= 1.0 && Scale <= 4.0))
    Scale = 1.0;
  qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
