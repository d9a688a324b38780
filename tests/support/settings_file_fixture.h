#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

/// A temporary settings file that a test can hand-write, so stores are read exactly as a user left them.
class SettingsFileTest : public ::testing::Test
{
protected:
  // Each hand-written file gets a fresh name: QSettings caches files by path and could miss a rewrite
  // of the same size within its time-stamp resolution.
  QString SettingsPath() const { return Folder.filePath(QStringLiteral("Tintwork%1.ini").arg(FileNumber)); }

  void WriteSettingsFile(const QByteArray& content)
  {
    ++FileNumber;
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  int FileNumber = 0;
  QTemporaryDir Folder;
};
