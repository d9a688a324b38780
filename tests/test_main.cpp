#include <QApplication>

#include <gtest/gtest.h>

// One application object for every test program: widget tests need it, core tests do not mind it.
int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
