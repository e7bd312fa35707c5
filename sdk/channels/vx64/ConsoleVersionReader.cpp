#include "channels/vx64/ConsoleVersionReader.h"

#include "channels/vx64/FirmwareVersionScanner.h"
#include "core/LogSite.h"
#include "core/ResultCode.h"
#include "platform/LibraryLocation.h"

namespace KYTSDK::Device::Controller {

namespace {

using namespace std::chrono_literals;
using Platform::ProcessResult;

// Shipped beside the library; the Windows build's file carries ".exe".
constexpr const char* kToolName = "R-Avuvivi-Console";
// The tool asks the device and ends within a second or two; a hung tool is killed.
constexpr auto kTimeLimit = 10000ms;

}  // namespace

ConsoleVersionReader::ConsoleVersionReader(const char* tag,
                                           const std::shared_ptr<const Platform::PlatformBackends>& services)
    : m_tag(tag)
    , m_runner(services->processes())
{
}

KytResult ConsoleVersionReader::getGSVersion(KytString& version)
{
    // Never from the current folder: only the tool installed with the library is run.
    const std::string program = (Platform::libraryFolder() / kToolName).string();
    FirmwareVersionScanner scanner;
    const ProcessResult result =
        m_runner->run(program, {"-c"}, kTimeLimit, [&scanner](std::string_view piece) { scanner.feed(piece); });
    switch (result.status) {
    case ProcessResult::Status::PipeFailed:
        KYT_LOG(Log::WARNING, m_tag, "Failed to create pipe");
        return ResultCode::kUndecodable;
    case ProcessResult::Status::NotStarted:
        KYT_LOG(Log::WARNING, m_tag, "Failed to create process");
        return ResultCode::kToolNotStarted;
    case ProcessResult::Status::TimedOut:
        KYT_LOG(Log::WARNING, m_tag, "Console tool did not end in time");
        return ResultCode::kToolNotStarted;
    case ProcessResult::Status::Finished:
        break;
    }
    const std::optional<std::string> found = scanner.version();
    if (!found) {
        KYT_LOG(Log::WARNING, m_tag, "Version not found");
        return ResultCode::kNoVersion;
    }
    version.setString(found->c_str());
    return ResultCode::kSuccess;
}

}  // namespace KYTSDK::Device::Controller
