#pragma once

#include "AppBench.h"
#include "SettingsFolder.h"

#include <QObject>

// Every view of the models on the test's bench, in every language: a row per model, which
// fails naming each text a user cannot read. Each test class is a group of models on a bench
// of its own, so that the groups run side by side.
class TextViewsTest : public QObject {
    Q_OBJECT

public:
    explicit TextViewsTest(std::initializer_list<std::pair<const char*, const char*>> devices);

protected:
    // A device that shows under a name of its own, as each input of a dual-input card does.
    void plugNamed(const char* model, const char* serial, const char* displayName);

private slots:
    void initTestCase();
    void everyTextCanBeRead_data();
    void everyTextCanBeRead();

private:
    QStringList m_models;
    SettingsFolder m_settings;
    AppBench m_bench;
};
