#pragma once

#include "pages/settings/SettingsPageRow.h"

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

// The device section of the group A form: the PCI Express link of a card. With a details
// dialog, the "Details" button opens it with freshly read values; inline, the section shows
// the current generation and lanes, for slow links only. The form's parts the mode does not use
// are deleted, and a member without the section loses it whole.
class PcieLinkSection {
public:
    // Shapes the page's form for the mode.
    PcieLinkSection(SettingsPageRow::PcieLink mode, QWidget& page, const QString& deviceId);

    // Dialog: the button opens the dialog from now on.
    void connectDetails();
    // Inline: shows the link; false when the section is hidden (a fast link or a failed read).
    bool showLink();
    // Inline: the link texts, which a language change keeps; empty otherwise.
    QStringList linkTexts() const;
    void showLinkTexts(const QStringList& texts);

private:
    void showDetails();

    SettingsPageRow::PcieLink m_mode;
    QWidget& m_page;
    QString m_deviceId;
    QLabel* m_generation = nullptr;
    QLabel* m_lanes = nullptr;
    QWidget* m_deviceSection = nullptr;  // hidden when the link is fast
};
