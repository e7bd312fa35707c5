// The program's install helper with a throw-away key, which a test hands it in the environment
// (ORDWELL_TEST_INSTALL_KEY), and the program's version, the built-in one unless the test
// names another (ORDWELL_TEST_PROGRAM_VERSION): the real helper takes only what is built in.
#include "online/InstallerHelper.h"
#include "online/InstallerSignature.h"

#include "OrdwellVersion.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const char* key = std::getenv("ORDWELL_TEST_INSTALL_KEY");
    InstallerSignature::setPublicKey(key ? QByteArray(key) : QByteArray());
    const char* version = std::getenv("ORDWELL_TEST_PROGRAM_VERSION");
    return InstallerHelper::run(argc, argv, QString::fromUtf8(version ? version : kOrdwellVersion));
}
