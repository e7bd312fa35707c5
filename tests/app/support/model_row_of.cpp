// Looks the value given second up in the table named first ("model", "capture", "webcam",
// "settings", "lighting", "hdmi", "info", "entry") through the tests' checked look-ups, or through
// the program's own ("lighting-of", "webcam-of": a family's row; "capture-model": the model row of
// a capture page row given that value), and exits 0 once it has the row; what a test learns from
// it is how a look-up stops on a row that is not there.

#include "ModelSets.h"

#include "pages/capture-info/CaptureInfoPageRow.h"
#include "pages/lighting/LightingPageRow.h"
#include "pages/webcam-info/WebcamInfoPageRow.h"

#include <QCoreApplication>
#include <QHash>

#include <cstdio>
#include <functional>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QHash<QString, std::function<void(int)>> lookUps{
        {QStringLiteral("model"), [](int type) { ModelSets::modelOf(type); }},
        {QStringLiteral("capture"), [](int type) { ModelSets::captureInfoPageRowOf(type); }},
        {QStringLiteral("webcam"), [](int type) { ModelSets::webcamInfoPageRowOf(type); }},
        {QStringLiteral("settings"), [](int type) { ModelSets::settingsPageRowOf(type); }},
        {QStringLiteral("lighting"), [](int type) { ModelSets::lightingPageRowOf(type); }},
        {QStringLiteral("hdmi"), [](int type) { ModelSets::hdmiDialogRowOf(type); }},
        {QStringLiteral("info"), [](int type) { ModelSets::deviceInfoPageRowOf(type); }},
        {QStringLiteral("entry"), [](int type) { ModelSets::deviceListEntryRowOf(type); }},
        {QStringLiteral("lighting-of"), [](int type) { LightingPageRow::of(TORV_DEVICE_TYPE(type)); }},
        {QStringLiteral("webcam-of"), [](int type) { WebcamInfoPageRow::of(TORV_DEVICE_TYPE(type)); }},
        {QStringLiteral("capture-model"),
         [](int type) {
             CaptureInfoPageRow row = CaptureInfoPageRow::rows().first();
             row.type = TORV_DEVICE_TYPE(type);
             row.model();
         }},
    };
    bool isNumber = false;
    const int type = argc == 3 ? QString::fromLocal8Bit(argv[2]).toInt(&isNumber) : 0;
    const auto lookUp = argc == 3 ? lookUps.constFind(QString::fromLocal8Bit(argv[1])) : lookUps.cend();
    if (lookUp == lookUps.cend() || !isNumber) {
        std::fprintf(stderr, "usage: model_row_of TABLE VALUE\n");
        return 2;
    }
    (*lookUp)(type);
    return 0;
}
