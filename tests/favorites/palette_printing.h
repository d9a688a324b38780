#pragma once

#include "favorites/palette_files.h"
#include "favorites/qt_printing.h"

#include <ostream>

// Failure messages show a palette entry as its name, color and group.
inline void PrintTo(const PaletteEntry& entry, std::ostream* out)
{
  *out << '{' << entry.Name.toStdString() << ", 0x" << std::hex << entry.Color << std::dec;
  if (!entry.Group.isEmpty())
    *out << ", in " << entry.Group.toStdString();
  *out << '}';
}
