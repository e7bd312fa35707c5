// ordwell-install-helper: started through the desktop's elevation helper to run a downloaded
// installer that verifies (online/InstallerHelper.h).
#include "online/InstallerHelper.h"

#include "OrdwellVersion.h"

int main(int argc, char** argv)
{
    return InstallerHelper::run(argc, argv, QString::fromLatin1(kOrdwellVersion));
}
