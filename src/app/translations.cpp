// Choosing and loading the translation of the program's texts at start.
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool IsEnglish(const QString& language)
{
  return language == u"C" || language == u"en" || language.startsWith(u"en-") || language.startsWith(u"en_");
}

bool InstallTranslator(const QString& file, const QString& folder = {})
{
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(file, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

void InstallQtTranslation(const QString& language)
{
  // Qt's own texts: standard buttons, file dialogs, context menus of text fields. Missing files (the
  // base translations are a package of their own) leave them in English.
  InstallTranslator(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

QString InstallTranslations(const QStringList& uiLanguages)
{
  for (const QString& preferred : uiLanguages) {
    if (IsEnglish(preferred))
      return {};
    // "de-AT" tries pigmentra_de_AT before pigmentra_de.
    QString language = preferred;
    language.replace(u'-', u'_');
    while (!language.isEmpty()) {
      if (InstallTranslator(QStringLiteral(":/i18n/pigmentra_") + language)) {
        InstallQtTranslation(language);
        return language;
      }
      const qsizetype cut = language.lastIndexOf(u'_');
      language = cut > 0 ? language.left(cut) : QString();
    }
  }
  return {};
}

bool InstallTranslationFile(const QString& file, const QString& qtLanguage)
{
  if (!InstallTranslator(file))
    return false;
  if (!qtLanguage.isEmpty())
    InstallQtTranslation(qtLanguage);
  return true;
}
