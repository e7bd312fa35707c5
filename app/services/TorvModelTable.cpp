#include "shell/TorvModelTable.h"

#include "shell/ShellLog.h"

using namespace Qt::StringLiterals;

namespace {

constexpr TorvPageFamily A = TorvPageFamily::CaptureGroupA;
constexpr TorvPageFamily B = TorvPageFamily::CaptureGroupB;
constexpr TorvPageFamily Webcam = TorvPageFamily::Webcam;
constexpr TorvPageFamily Mic = TorvPageFamily::Microphone;
constexpr TorvExtraPage NoExtra = TorvExtraPage::None;
constexpr TorvExtraPage Lighting = TorvExtraPage::Lighting;
constexpr TorvExtraPage PerfTest = TorvExtraPage::PerformanceTest;

// Microphone labels are padded with spaces so that the short name sits centred under the
// tab's picture; the two-line labels start with a line break for the same reason.
const QList<TorvModel> kModels = {
    {TORV_DEVICE_VX48, "VX48"_L1, B, NoExtra, "VX48"_L1},
    {TORV_DEVICE_VX18, "VX18"_L1, A, Lighting, "VX18"_L1},
    {TORV_DEVICE_VX16DUO1, "VX16DUO1"_L1, A, Lighting, "VX16D-1"_L1},
    {TORV_DEVICE_VX16DUO2, "VX16DUO2"_L1, A, Lighting, "VX16D-2"_L1},
    {TORV_DEVICE_VX48G2, "VX48G2"_L1, A, Lighting, "VX48G2"_L1},
    {TORV_DEVICE_VX19, "VX19"_L1, A, Lighting, "VX19"_L1},
    {TORV_DEVICE_VX17, "VX17"_L1, A, NoExtra, "VX17"_L1},
    {TORV_DEVICE_VX83, "VX83"_L1, B, NoExtra, "VX83"_L1},
    {TORV_DEVICE_VX83V2, "VX83V2"_L1, B, NoExtra, "VX83"_L1},
    {TORV_DEVICE_VX85, "VX85"_L1, A, NoExtra, "VX85"_L1},
    {TORV_DEVICE_VX64PRO, "VX64PRO"_L1, B, NoExtra, "VX64PRO"_L1},
    {TORV_DEVICE_VX64, "VX64"_L1, B, NoExtra, "VX64"_L1},
    {TORV_DEVICE_VX29, "VX29"_L1, B, NoExtra, "VX29"_L1},
    {TORV_DEVICE_VX48Pro, "VX48Pro"_L1, B, NoExtra, "\nVX48Pro"_L1},
    {TORV_DEVICE_VX62, "VX62"_L1, B, NoExtra, "VX62"_L1},
    {TORV_DEVICE_VX62G2, "VX62G2"_L1, B, NoExtra, "\nVX62G2"_L1},
    {TORV_DEVICE_VX46G2, "VX46G2"_L1, B, NoExtra, "VX46G2"_L1},
    {TORV_DEVICE_VX92, "VX92"_L1, A, PerfTest, "VX92"_L1},
    {TORV_DEVICE_NQ24, "NQ24"_L1, B, NoExtra, "NQ24"_L1},
    {TORV_DEVICE_NQ24G2, "NQ24G2"_L1, B, NoExtra, "NQ24G2"_L1},
    {TORV_DEVICE_KM87, "KM87"_L1, Webcam, NoExtra, "KM87"_L1},
    {TORV_DEVICE_KM89, "KM89"_L1, Webcam, NoExtra, "KM89"_L1},
    {TORV_DEVICE_KM65, "KM65"_L1, Webcam, NoExtra, "KM65"_L1},
    {TORV_DEVICE_KM63, "KM63"_L1, Webcam, NoExtra, "KM63"_L1},
    {TORV_DEVICE_KM60P, "KM60P"_L1, Webcam, NoExtra, "KM60P"_L1},
    {TORV_DEVICE_KM63R, "KM63R"_L1, Webcam, NoExtra, "KM63D (R)"_L1},
    {TORV_DEVICE_KM63L, "KM63L"_L1, Webcam, NoExtra, "KM63D (L)"_L1},
    {TORV_DEVICE_VX27, "VX27"_L1, B, NoExtra, "VX27"_L1},
    {TORV_DEVICE_HZ40, "HZ40"_L1, Mic, NoExtra, "                        HZ40"_L1},
    {TORV_DEVICE_HZ45, "HZ45"_L1, Mic, NoExtra, "                        HZ45"_L1},
    {TORV_DEVICE_HZ40G2, "HZ40G2"_L1, Mic, NoExtra, "                                 HZ40G2"_L1},
};

}  // namespace

const QList<TorvModel>& torvModelTable()
{
    return kModels;
}

const TorvModel* findTorvModel(int type)
{
    if (type < 0 || type >= kModels.size()) {
        qCWarning(lcShell) << "No model with type" << type;
        return nullptr;
    }
    return &kModels.at(type);
}
