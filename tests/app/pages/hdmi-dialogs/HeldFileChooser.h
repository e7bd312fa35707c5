#pragma once

#include "platform/FileChooser.h"

#include <QString>

#include <functional>

// A file dialog that stays open while the test acts: a modal window of the widget that asked
// runs, whileOpen runs inside its loop, and then the chooser answers path whatever ended the
// window meanwhile, as a chooser that answers late would. Installs itself for its lifetime.
class HeldFileChooser : public FileChooser {
public:
    using WhileOpen = std::function<void(QWidget& window)>;

    HeldFileChooser(QString path, WhileOpen whileOpen);
    ~HeldFileChooser() override;
    HeldFileChooser(const HeldFileChooser&) = delete;
    HeldFileChooser& operator=(const HeldFileChooser&) = delete;

    QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                         const QString& filter) override;

    int asked() const { return m_asked; }

private:
    QString hold(QWidget* parent);

    QString m_path;
    WhileOpen m_whileOpen;
    int m_asked = 0;
};
