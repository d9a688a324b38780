// Writes the copy-format files that saving the built-in default formats gives, for the install check to
// compare with what the installed program saved:
//   default_copy_formats TEXTS_FILE NAMES_FILE
#include "copyformat/copy_format_list.h"
#include "settings/data_folder.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fputs("usage: default_copy_formats TEXTS_FILE NAMES_FILE\n", stderr);
    return 2;
  }
  const CopyFormatList defaults = DefaultCopyFormats();
  QString error;
  if (!WriteFileAtomically(QString::fromLocal8Bit(argv[1]), WriteFormatLines(defaults.FormatTexts), &error) ||
      !WriteFileAtomically(QString::fromLocal8Bit(argv[2]), WriteFormatLines(defaults.FormatNames), &error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
