#pragma once

#include "color/color_types.h"

#include <QString>

class RegistryStore;

/// The values of the program's own key that the main window restores at start and writes at exit.
struct MainSettings
{
  static constexpr ColorRef DefaultMainColor = 0xD27D3C;

  bool StayOnTop = false;
  bool ShowFavorites = true;
  bool ShowSelectColor = true;
  /// The project open at the last exit; empty for the favorites file.
  QString Project;
  ColorRef MainColor = DefaultMainColor;
  QString Theme = QStringLiteral("Default");
  friend bool operator==(const MainSettings&, const MainSettings&) = default;
};

/// What reading the key found.
struct MainSettingsRead
{
  MainSettings Values;
  /// False at a first start (no key at all): every value is its default and nothing else (project,
  /// history) is to be read either.
  bool KeyFound = false;
};

/// Reads the program's key. Each value that is missing or not of its kind falls back to its own
/// default and the others are still read, so one hand-edited value never costs the user the rest
/// (the history and the favorites in particular, which the caller reads after this). The store's
/// current key is the root afterwards.
MainSettingsRead ReadMainSettings(RegistryStore& store);

/// Writes every value into the program's key and syncs the store. False when the store reports an
/// error.
bool WriteMainSettings(RegistryStore& store, const MainSettings& settings);
