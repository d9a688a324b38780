#pragma once

#include "webtemplate/template_colors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

class QIODevice;

// The web page export: a layout page beside the program is copied to where the user chooses, with the
// template's colors written over its placeholders. Pages are handled as 8-bit text and never decoded, so
// whatever code page a page was written in survives.

/// Layout pages larger than this are refused: no real page comes near it, and reading stays bounded
/// whatever file lies in the template folder.
inline constexpr qint64 MaxLayoutPageBytes = 16 * 1024 * 1024;

/// The layout page's name relative to the data folder: "template/layout3.htm" for layout 3.
QString LayoutPageFileName(int layout);

/// page with every placeholder ("<#THeader>" ... "<#TxtFooter>", exact and case-sensitive) replaced by
/// its role's color as "#RRGGBB", and every line ended by CR LF: a line ends at CR LF, CR or LF, and a
/// last line without a break gets one. Nothing else changes; an empty page stays empty. One pass, so
/// the time and the output (at most twice the input plus two bytes) grow linearly with the page.
QByteArray FillLayoutPage(QByteArrayView page, const TemplateColors& colors);

/// The whole content of device, at most MaxLayoutPageBytes; nothing, with errorText set, when the
/// device cannot be read or holds more.
std::optional<QByteArray> ReadLayoutPage(QIODevice& device, QString* errorText = nullptr);

/// Reads the layout page at layoutPath, fills it with colors and replaces targetPath with the result
/// atomically (a failure leaves an existing target as it was). False, with the reason in errorText,
/// when the layout page is missing, unreadable or too large, or the target cannot be written.
bool ExportLayoutPage(const QString& layoutPath, const QString& targetPath, const TemplateColors& colors,
                      QString* errorText = nullptr);
