#pragma once

#include "favorites/favorite_name.h"

#include <QString>
#include <ostream>

// Failure messages show texts as texts (and lists of them element by element) instead of bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const FavoriteName& name, std::ostream* out)
{
  PrintTo(name.ToString(), out);
}
