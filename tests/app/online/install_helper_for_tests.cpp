// The program's install helper with a throw-away key, which a test hands it in the environment
// (ORDWELL_TEST_INSTALL_KEY): the real helper takes only the key built in.
#include "online/InstallerHelper.h"
#include "online/InstallerSignature.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const char* key = std::getenv("ORDWELL_TEST_INSTALL_KEY");
    InstallerSignature::setPublicKey(key ? QByteArray(key) : QByteArray());
    return InstallerHelper::run(argc, argv);
}
