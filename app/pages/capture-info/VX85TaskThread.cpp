/*
 * Leaves both the loop and its confirmation settings to MixerTaskThread.
 */
#include "pages/capture-info/VX85TaskThread.h"

VX85TaskThread::VX85TaskThread(QObject* parent)
    : MixerTaskThread(parent)
{
}
