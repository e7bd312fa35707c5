/*
 * Keeps one translator per language, whose position in the vector is the language index, and swaps
 * the one installed in the application. The constructor loads the files in the order given;
 * install() takes the old translator out before it puts the new one in, and m_installed remembers
 * which one to remove, -1 meaning none.
 */
#include "shell/LanguageCatalogues.h"

#include <QCoreApplication>
#include <QHash>

QStringList LanguageCatalogues::resourcePaths()
{
    static const QStringList locales{"en_US", "zh_TW", "ja_JP", "zh_CN", "de_DE",
                                     "es_ES", "ru_RU", "fr_FR", "ko_KR", "th_TH"};
    QStringList paths;
    for (const QString& locale : locales)
        paths << QStringLiteral(":/languages/language_%1.qm").arg(locale);
    return paths;
}

int LanguageCatalogues::languageIndexOfCountryCode(const QString& countryCode)
{
    static const QHash<QString, int> languageOfCountry{
        {"tw", 1}, {"jp", 2}, {"cn", 3}, {"de", 4}, {"es", 5},
        {"ru", 6}, {"fr", 7}, {"kr", 8}, {"th", 9}};
    // Keys are lower case and matched exactly: "jp" gives 2, while "JP", "us" or an empty code
    // gives English.
    return languageOfCountry.value(countryCode, English);
}

LanguageCatalogues::LanguageCatalogues(const QStringList& catalogueFiles)
{
    for (const QString& file : catalogueFiles) {
        auto translator = std::make_unique<QTranslator>();
        (void)translator->load(file);
        // Kept even when the load failed, so that the languages after it do not move down one
        // index.
        m_translators.push_back(std::move(translator));
    }
}

LanguageCatalogues::~LanguageCatalogues()
{
    uninstall();
}

int LanguageCatalogues::install(int languageIndex)
{
    const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(m_translators.size());
    const int index = known ? languageIndex : English;
    uninstall();
    if (index < static_cast<int>(m_translators.size()))
        QCoreApplication::installTranslator(m_translators[static_cast<size_t>(index)].get());
    m_installed = index;
    return index;
}

void LanguageCatalogues::uninstall()
{
    if (m_installed >= 0)
        QCoreApplication::removeTranslator(m_translators[static_cast<size_t>(m_installed)].get());
    m_installed = -1;
}
