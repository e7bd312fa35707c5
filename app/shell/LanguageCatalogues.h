#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// The ten translation catalogues built into the program, one translator each, in the
// order of the stored language index (0 English ... 9 Thai). Exactly one of them is
// installed into the application at a time.
class LanguageCatalogues {
public:
    static constexpr int LanguageCount = 10;
    static constexpr int English = 0;

    // ":/languages/language_en_US.qm" ... ":/languages/language_th_TH.qm", by index.
    static QStringList resourcePaths();

    // The language the first run chooses for a country code of getCountryCode().
    static int languageIndexOfCountryCode(const QString& countryCode);

    // Loads every catalogue; one that fails to load leaves its translator empty.
    explicit LanguageCatalogues(const QStringList& catalogueFiles = resourcePaths());
    ~LanguageCatalogues();
    LanguageCatalogues(const LanguageCatalogues&) = delete;
    LanguageCatalogues& operator=(const LanguageCatalogues&) = delete;

    // Removes the translator installed before, so a text the new catalogue lacks shows
    // as its key rather than in the previous language, then installs the translator of
    // the index (English for an index outside the table). Returns the index installed.
    int install(int languageIndex);
    int installedIndex() const { return m_installed; }

private:
    void uninstall();

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    int m_installed = -1;
};
