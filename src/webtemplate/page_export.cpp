#include "webtemplate/page_export.h"

#include "settings/data_folder.h"
#include "settings/regular_file.h"
#include "webtemplate/template_roles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <algorithm>
#include <array>

namespace {

struct Replacement
{
  QByteArrayView Placeholder;
  QByteArray ColorText;
};

bool Fail(QString* errorText, const QString& reason)
{
  if (errorText)
    *errorText = reason;
  return false;
}

} // namespace

QString LayoutPageFileName(int layout)
{
  return QStringLiteral("template/layout%1.htm").arg(layout);
}

QByteArray FillLayoutPage(QByteArrayView page, const TemplateColors& colors)
{
  std::array<Replacement, TemplateRoleCount> replacements;
  const auto& roles = TemplateRoleTable();
  for (std::size_t index = 0; index < roles.size(); ++index) {
    replacements[index].Placeholder = QByteArrayView(roles[index].Placeholder);
    replacements[index].ColorText = HtmlColorText(colors[roles[index].Role]).toLatin1();
  }

  QByteArray output;
  // A placeholder is never shorter than its color text, so only line ends make the output grow.
  output.reserve(page.size() + page.size() / 16 + 2);
  const qsizetype size = page.size();
  qsizetype position = 0;
  while (position < size) {
    const char character = page[position];
    if (character == '\r' || character == '\n') {
      output.append("\r\n", 2);
      position += (character == '\r' && position + 1 < size && page[position + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (character == '<' && position + 1 < size && page[position + 1] == '#') {
      const QByteArrayView rest = page.sliced(position);
      const Replacement* match = nullptr;
      for (const Replacement& replacement : replacements) {
        if (rest.startsWith(replacement.Placeholder)) {
          match = &replacement;
          break;
        }
      }
      if (match != nullptr) {
        output.append(match->ColorText);
        position += match->Placeholder.size();
        continue;
      }
    }
    // Copy the run up to the next byte that needs a look, rather than byte by byte.
    qsizetype end = position + 1;
    while (end < size && page[end] != '\r' && page[end] != '\n' && page[end] != '<')
      ++end;
    output.append(page.sliced(position, end - position));
    position = end;
  }
  if (!output.isEmpty() && !output.endsWith("\r\n"))
    output.append("\r\n", 2);
  return output;
}

std::optional<QByteArray> ReadLayoutPage(QIODevice& device, QString* errorText)
{
  if (!device.isOpen() && !device.open(QIODevice::ReadOnly)) {
    Fail(errorText, device.errorString());
    return std::nullopt;
  }
  QByteArray content;
  QByteArray piece(64 * 1024, Qt::Uninitialized);
  // Read in pieces up to one byte past the limit: a size the device reports is not trusted (devices and
  // special files may report none or a wrong one).
  for (;;) {
    const qint64 wanted = std::min<qint64>(piece.size(), MaxLayoutPageBytes + 1 - content.size());
    const qint64 got = device.read(piece.data(), wanted);
    if (got < 0) {
      Fail(errorText, device.errorString());
      return std::nullopt;
    }
    if (got == 0)
      break;
    content.append(piece.constData(), got);
    if (content.size() > MaxLayoutPageBytes) {
      Fail(errorText, QCoreApplication::translate("PageExport", "The layout page is larger than %1 MB.")
                          .arg(MaxLayoutPageBytes / (1024 * 1024)));
      return std::nullopt;
    }
  }
  return content;
}

bool ExportLayoutPage(const QString& layoutPath, const QString& targetPath, const TemplateColors& colors,
                      QString* errorText)
{
  const QString shownLayout = QDir::toNativeSeparators(layoutPath);
  // Only a regular file: a folder cannot be read, and a pipe or device could block or never end.
  QFile layoutFile(layoutPath);
  QString refusal;
  if (!OpenRegularFile(layoutFile, &refusal))
    return Fail(errorText, refusal);
  QString readError;
  const std::optional<QByteArray> page = ReadLayoutPage(layoutFile, &readError);
  if (!page)
    return Fail(errorText, QCoreApplication::translate("PageExport", "The layout page %1 cannot be read: %2")
                               .arg(shownLayout, readError));
  layoutFile.close();
  return WriteFileAtomically(targetPath, FillLayoutPage(*page, colors), errorText);
}
