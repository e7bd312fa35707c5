#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgSoftwareServiceNotice;
}

// Tells the user that three of the maker's programs are being phased out and links to the
// Flowdesk page. Run modally; it stores nothing (its host records that it was shown).
class DlgSoftwareServiceNotice : public QDialog {
    Q_OBJECT

public:
    explicit DlgSoftwareServiceNotice(QWidget* parent = nullptr);
    ~DlgSoftwareServiceNotice() override;

    // The https address of Flowdesk's product page.
    static QString flowdeskPage();

private:
    std::unique_ptr<Ui::DlgSoftwareServiceNotice> m_ui;
};
