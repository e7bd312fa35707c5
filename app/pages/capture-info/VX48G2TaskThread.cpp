/*
 * Adds nothing to MixerTaskThread, whose one-argument constructor settles the confirmation.
 */
#include "pages/capture-info/VX48G2TaskThread.h"

VX48G2TaskThread::VX48G2TaskThread(QObject* parent)
    : MixerTaskThread(parent)
{
}
