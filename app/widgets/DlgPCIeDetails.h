#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class DlgPCIeDetails;
}

// "About Capture Card" of the PCIe cards: the link generation and lane count the card
// runs at against what it could do. Shows only what its caller hands it.
class DlgPCIeDetails : public QDialog {
    Q_OBJECT

public:
    explicit DlgPCIeDetails(QWidget* parent = nullptr);
    ~DlgPCIeDetails() override;

    // Shows "2.0 / 3.0" and "x1 / x4" for (2, 3, 1, 4); values are taken as given.
    void setPCIeInfo(int currentGeneration, int maximumGeneration, int currentLanes, int maximumLanes);

private:
    std::unique_ptr<Ui::DlgPCIeDetails> m_ui;
};
