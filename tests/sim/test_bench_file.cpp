/*
 * Checks how bench descriptions are read from JSON and what is reported when one is refused. The
 * BenchFileTest cases write small files into a temporary folder, or hand text straight to parse,
 * and look at the status and device list of the resulting BenchFile. A table of faulty texts
 * drives the error messages; further cases cover nesting depth, file type and size, and a complete
 * device entry. The DemoBench cases read the demo bench below ORDWELL_TEST_DATA and compare it
 * with the model catalog and the models' default states.
 */
#include "sim/BenchFile.h"
#include "sim/ModelCatalog.h"
#include "sim/ModelDefaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class BenchFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so the template must be a writable string,
        // and m_folder is set after the call, when the string holds the real name.
        std::string pattern = (fs::temp_directory_path() / "bench-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }

    void TearDown() override { fs::remove_all(m_folder); }

    std::string write(const std::string& name, const std::string& text) const
    {
        const fs::path path = m_folder / name;
        // The stream is a temporary, destroyed at the end of this statement, which flushes and
        // closes the file before its path is handed out.
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path m_folder;
};

struct ErrorCase {
    const char* name;
    const char* text;  // null: the file does not exist
    // Follows the path and ": " in the message; it may be shorter than the full message, since
    // just the beginning is compared.
    const char* problem;
};

// In the bad JSON, column 36 is the closing bracket after the comma and two spaces. The release
// 258 equals 0x0102, yet a number is refused where hex text is required. 1e400 does not fit a
// double, so the JSON parser itself refuses it before the model id is looked at. In rawTiming the
// 0 passes and the 256 fails, so the message names index 1. A duplicate serial is reported at the
// later device, devices[2], with devices[0] as its first user.
const ErrorCase kErrorCases[] = {
    {"missing file", nullptr, "cannot be opened: No such file or directory"},
    {"bad JSON", R"({"devices": [ {"model": "VX48G2",  ] })", "not valid JSON: parse error at line 1, column 36: syntax error"},
    {"top level not an object", R"([])", "the top level must be an object"},
    {"no device list", R"({})", "\"devices\" must be an array"},
    {"device list of wrong type", R"({"devices": {}})", "\"devices\" must be an array"},
    {"unknown top-level field", R"({"devices": [], "extra": 1})", "unknown field \"extra\""},
    {"device not an object", R"({"devices": [ 5 ]})", "devices[0]: must be an object"},
    {"unknown model", R"({"devices": [ {"model": "VX99", "serial": "A"} ]})", "devices[0]: unknown model \"VX99\""},
    {"unknown model id", R"({"devices": [ {"modelId": 19, "serial": "A"} ]})", "devices[0]: unknown model id 19"},
    {"name and id disagree", R"({"devices": [ {"model": "VX48G2", "modelId": 5, "serial": "A"} ]})",
     "devices[0]: model \"VX48G2\" has model id 17, not 5"},
    {"no model", R"({"devices": [ {"serial": "A"} ]})", "devices[0]: needs \"model\" or \"modelId\""},
    {"model of wrong type", R"({"devices": [ {"model": 17, "serial": "A"} ]})", "devices[0]: \"model\" must be a text"},
    {"model id of wrong type", R"({"devices": [ {"modelId": "17", "serial": "A"} ]})",
     "devices[0]: \"modelId\" must be a whole number"},
    {"no serial", R"({"devices": [ {"model": "KM89"} ]})", "devices[0]: needs \"serial\""},
    {"serial of wrong type", R"({"devices": [ {"model": "KM89", "serial": 12} ]})",
     "devices[0]: \"serial\" must be a text"},
    {"serial that breaks a device path", R"({"devices": [ {"model": "KM89", "serial": "A#1"} ]})",
     "devices[0]: \"serial\" must be printable ASCII"},
    {"empty serial", R"({"devices": [ {"model": "KM89", "serial": ""} ]})", "devices[0]: \"serial\" must be printable"},
    {"state of wrong type", R"({"devices": [ {"model": "KM89", "serial": "A", "state": [1]} ]})",
     "devices[0]: \"state\" must be an object"},
    {"name of wrong type", R"({"devices": [ {"model": "KM89", "serial": "A", "name": false} ]})",
     "devices[0]: \"name\" must be a text"},
    {"negative latency", R"({"devices": [ {"model": "KM89", "serial": "A", "latencyMs": -1} ]})",
     "devices[0]: \"latencyMs\" must be a whole number from 0 to 60000"},
    {"fractional latency", R"({"devices": [ {"model": "KM89", "serial": "A", "latencyMs": 1.5} ]})",
     "devices[0]: \"latencyMs\" must be a whole number"},
    {"release of three digits", R"({"devices": [ {"model": "HZ40", "serial": "A", "release": "102"} ]})",
     "devices[0]: \"release\" must be four hex digits such as \"0102\""},
    {"release as a number", R"({"devices": [ {"model": "HZ40", "serial": "A", "release": 258} ]})",
     "devices[0]: \"release\" must be four hex digits"},
    {"product id of another model", R"({"devices": [ {"model": "KM87", "serial": "A", "productId": "b10c"} ]})",
     "devices[0]: model \"KM87\" has no product id \"b10c\""},
    {"misspelt field", R"({"devices": [ {"model": "KM89", "serial": "A", "stat": {}} ]})",
     "devices[0]: unknown field \"stat\""},
    {"number out of range", R"({"devices": [ {"modelId": 1e400, "serial": "A"} ]})",
     "not valid JSON: number overflow parsing '1e400'"},
    {"state key no handler reads", R"({"devices": [ {"model": "VX92", "serial": "A", "state": {"inputs": []}} ]})",
     "devices[0]: state key \"inputs\" is read by no handler of the vx92 family"},
    {"state key of another family", R"({"devices": [ {"model": "VX48", "serial": "A", "state": {"hdmiVolume": 80}} ]})",
     "devices[0]: state key \"hdmiVolume\" is read by no handler of the uvc-capture family"},
    {"misspelt member of a state object", R"({"devices": [ {"model": "VX18", "serial": "A",
                                               "state": {"signal": {"widht": 1920}}} ]})",
     "devices[0]: state key \"signal.widht\" is read by no handler of the pcie family"},
    {"state value of wrong type", R"({"devices": [ {"model": "VX48G2", "serial": "A", "state": {"hdmiVolume": "80"}} ]})",
     "devices[0]: state key \"hdmiVolume\" must be a whole number"},
    {"flag given as a number", R"({"devices": [ {"model": "VX48G2", "serial": "A", "state": {"dolbyDevice": 1}} ]})",
     "devices[0]: state key \"dolbyDevice\" must be true or false"},
    {"byte out of range", R"({"devices": [ {"model": "VX48G2", "serial": "A", "state": {"rawTiming": [0, 256]}} ]})",
     "devices[0]: state key \"rawTiming[1]\" must be a whole number from 0 to 255"},
    {"list entry of wrong type", R"({"devices": [ {"model": "KM89", "serial": "A",
                                      "state": {"hidInterfaces": [{"productId": 45344}]}} ]})",
     "devices[0]: state key \"hidInterfaces[0].productId\" must be a text"},
    {"map value of wrong type", R"({"devices": [ {"model": "KM89", "serial": "A",
                                     "state": {"controls": {"zoom": {"value": 1.5}}}} ]})",
     "devices[0]: state key \"controls.zoom.value\" must be a whole number"},
    {"duplicate serial", R"({"devices": [ {"model": "KM89", "serial": "A"}, {"model": "HZ40", "serial": "B"},
                                          {"model": "VX92", "serial": "A"} ]})",
     "devices[2]: serial \"A\" is already used by devices[0]"},
};

TEST_F(BenchFileTest, ErrorsNameTheFileAndTheProblem)
{
    for (const ErrorCase& errorCase : kErrorCases) {
        SCOPED_TRACE(errorCase.name);
        // The loop does not write absent.json, and the folder is new for the test, so the null row
        // meets a path that does not exist. The other rows overwrite bench.json in turn.
        const std::string path = errorCase.text ? write("bench.json", errorCase.text)
                                                : (m_folder / "absent.json").string();
        const Sim::BenchFile file = Sim::BenchFile::read(path);
        EXPECT_FALSE(file.status().ok());
        // rfind from position 0 can match just at the start, so a result of 0 means that the
        // message begins with the expected text.
        EXPECT_EQ(file.status().message().rfind(path + ": " + errorCase.problem, 0), 0u) << file.status().message();
        // A refused file yields no devices, not even the good ones before the fault: in the
        // duplicate serial row the first two entries are valid.
        EXPECT_TRUE(file.devices().empty());
    }
}

TEST_F(BenchFileTest, DeepNestingIsRefusedBeforeItIsCopied)
{
    // Deep enough to overflow the stack of a recursive copy.
    constexpr std::size_t kDepth = 200000;
    // Brackets and braces balance, so the text is valid JSON and the refusal has to come from the
    // depth limit, not from a syntax error.
    const std::string text = R"({"devices": [ {"model": "KM89", "serial": "A", "state": {"controls": )"
        + std::string(kDepth, '[') + std::string(kDepth, ']') + "} } ] }";
    const Sim::BenchFile file = Sim::BenchFile::parse(text, "deep.json");
    EXPECT_EQ(file.status().message(), "deep.json: nested deeper than 32 levels");
    EXPECT_TRUE(file.devices().empty());
}

TEST_F(BenchFileTest, NullRemovesADefaultAndPassesTheTypeCheck)
{
    // Null stands once for a key directly in the state and once for a member nested in signal, so
    // both levels are covered. Unknown keys are refused, as the table above shows, so both names
    // must be ones the family's handlers read.
    const Sim::BenchFile file = Sim::BenchFile::parse(
        R"({"devices": [ {"model": "VX18", "serial": "A", "state": {"hdcpMode": null, "signal": {"vic": null}}} ]})",
        "bench.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();
}

TEST_F(BenchFileTest, FolderIsNotABenchFile)
{
    // On Linux a folder can be opened for reading and fails just at the first read, so it needs a
    // check of its own to be reported as a folder.
    const Sim::BenchFile file = Sim::BenchFile::read(m_folder.string());
    EXPECT_EQ(file.status().message(), m_folder.string() + ": is a folder, not a bench file");
}

// A named pipe would hold the start until something writes to it, a device such as /dev/zero
// never ends, and a huge file would fill the memory: only a regular file of a bench's size is read.
TEST_F(BenchFileTest, OnlyARegularFileOfABenchsSizeIsRead)
{
    const std::string pipe = (m_folder / "pipe.json").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string bench = R"({"devices": []})";
    const std::size_t fourMiB = std::size_t{4} << 20;
    // Spaces after the closing brace are valid JSON, so size alone decides. The bench text has 15
    // characters: 4194304 - 15 spaces make this file exactly 4 MiB, which is still read, and one
    // space more makes the next too large.
    const std::string largest = write("largest.json", bench + std::string(fourMiB - bench.size(), ' '));
    const std::string large = write("large.json", bench + std::string(fourMiB + 1 - bench.size(), ' '));
    struct Case {
        const char* name;
        std::string path;
        const char* problem;  // null: read
    };
    const Case cases[] = {
        {"named pipe", pipe, "is not a regular file, not a bench file"},
        {"endless device", "/dev/zero", "is not a regular file, not a bench file"},
        {"a byte over 4 MiB", large, "is larger than 4 MiB, not a bench file"},
        {"4 MiB", largest, nullptr},
    };
    for (const Case& readCase : cases) {
        SCOPED_TRACE(readCase.name);
        const Sim::BenchFile file = Sim::BenchFile::read(readCase.path);
        // A file that was read has an empty status message, so one comparison covers both
        // outcomes. Here the whole message has to match, not just its start.
        const std::string expected = readCase.problem ? readCase.path + ": " + readCase.problem : "";
        EXPECT_EQ(file.status().message(), expected);
    }
}

TEST_F(BenchFileTest, ReadsEveryField)
{
    // Model name and id may stand together as long as they agree. The hex texts mix upper and
    // lower case because both are read. The second device has just an id and a serial, the least
    // that is accepted.
    const Sim::BenchFile file = Sim::BenchFile::read(write("bench.json", R"({"devices": [
        {"model": "KM87", "modelId": 32, "serial": "K1", "productId": "B123", "name": "Desk camera",
         "latencyMs": 12, "release": "0A1f", "state": {"controls": {"zoom": {"value": 3}}}},
        {"modelId": 9, "serial": "N1"}
    ]})"));
    ASSERT_TRUE(file.status().ok()) << file.status().message();
    ASSERT_EQ(file.devices().size(), 2u);
    const Sim::DeviceDescription& camera = file.devices()[0];
    EXPECT_EQ(camera.model.name, "KM87");
    EXPECT_EQ(camera.serial, "K1");
    EXPECT_EQ(camera.usbProductIds, (std::vector<std::uint16_t>{0xb123}));
    EXPECT_EQ(camera.displayName, "Desk camera");
    EXPECT_EQ(camera.latency, std::chrono::milliseconds(12));
    EXPECT_EQ(camera.releaseNumber, std::optional<std::uint16_t>(0x0a1f));
    EXPECT_EQ(file.devices()[1].releaseNumber, std::nullopt);
    // Compared whole, so the state holds just what the file says; the model's defaults are not
    // merged in at this stage.
    EXPECT_EQ(camera.state, nlohmann::json({{"controls", {{"zoom", {{"value", 3}}}}}}));
    // Some SDK model ids carry no name; the id alone finds them.
    EXPECT_EQ(file.devices()[1].model.modelId, 9);
    EXPECT_EQ(file.devices()[1].model.family, Sim::Family::UvcCapture);
}

TEST(DemoBench, LoadsCleanlyWithOneDeviceOfEveryModelAndBothTwinChannels)
{
    // Building a std::string from a null pointer is undefined, so an unset variable has to end the
    // test before the path is built.
    const char* testData = std::getenv("ORDWELL_TEST_DATA");
    ASSERT_NE(testData, nullptr);
    const Sim::BenchFile file = Sim::BenchFile::read(std::string(testData) + "/../sim/benches/demo.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();

    // A multiset keeps duplicates, so count gives the number of devices of a model. The channel
    // names go into a plain set, where two equal names would collapse into one and fail the last
    // comparison.
    std::multiset<std::string> models;
    std::set<std::string> twinChannels;
    for (const Sim::DeviceDescription& spec : file.devices()) {
        models.insert(spec.model.name);
        if (spec.model.name == "VX16D")
            twinChannels.insert(spec.displayName);
    }
    // The second VX64 stands for the console port of the VX64PRO, which the program sets aside.
    const std::set<std::string> twice = {"VX16D", "VX64"};
    for (const Sim::ModelInfo& model : Sim::ModelCatalog::all()) {
        // Models known by id alone share the empty name, so a count by name could not tell them
        // apart.
        if (model.name.empty())
            continue;
        SCOPED_TRACE(model.name);
        // A named model added to the catalog fails here until the demo bench has a device for it,
        // and so does a stray second device of a model outside the list above.
        EXPECT_EQ(models.count(model.name), twice.count(model.name) ? 2u : 1u);
    }
    // The program tells the card's two inputs apart by these names.
    EXPECT_EQ(twinChannels, (std::set<std::string>{"Brightrun Twin - 1", "Brightrun Twin - 2"}));
}

// A camera refuses a value outside its range, so a demo value there could never be set back.
TEST(DemoBench, CameraControlsLieInTheirRanges)
{
    const Sim::BenchFile file =
        Sim::BenchFile::read(std::string(std::getenv("ORDWELL_TEST_DATA")) + "/../sim/benches/demo.json");
    ASSERT_TRUE(file.status().ok()) << file.status().message();
    for (const Sim::DeviceDescription& spec : file.devices()) {
        // Asks ModelDefaults for the state instead of reading spec.state, because a bench entry
        // may give a control's value without its limits, as in ReadsEveryField. A device without
        // controls yields an empty object, and the loop has nothing to check.
        const nlohmann::json controls =
            Sim::ModelDefaults::builtIn().stateFor(spec.model, spec.state).value("controls", nlohmann::json::object());
        for (const auto& control : controls.items()) {
            SCOPED_TRACE(spec.serial + " " + control.key());
            // Both ends of the range are allowed. at throws when value, min or max is missing,
            // which gtest reports as a failure.
            EXPECT_GE(control.value().at("value"), control.value().at("min"));
            EXPECT_LE(control.value().at("value"), control.value().at("max"));
        }
    }
}

}  // namespace
