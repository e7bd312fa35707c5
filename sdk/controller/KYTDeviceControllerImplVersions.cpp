#include "controller/KYTDeviceControllerImpl.h"

#include "channels/ResultCode.h"

namespace KYTSDK {

// Placeholder until the version queries land.
KytResult KYTDeviceControllerImpl::getAPVersion(KytString&)
{
    return ResultCode::NotSupported;
}

}  // namespace KYTSDK
