#pragma once

#include "services/DeviceCdcState.h"

class QObject;
class QWidget;

// The page host and the device list reach pages of many classes, each from its own
// subsystem, through the signals and operations those classes share by name. Signatures
// are normalised Qt signatures such as "notifyUpgradeTip(bool)".
namespace PageWiring {

// A unique connection (never made twice); a warning, and no connection, when the sender
// lacks the signal or the receiver the slot.
bool connectUnique(QObject* sender, const char* signal, QObject* receiver, const char* slot);

// Calls the page's slot or invokable method of that name; a warning when it has none.
void call(QObject* page, const char* method);
void callWithCdcState(QObject* page, DEVICE_CDC_STATE state);

// Takes a page off the screen at once and deletes it after the window's repaint, and not
// before the modal dialogs and local loops that it runs (ModalRun) have returned into it.
// Its device resources (timers, threads, serial port) go at once, through the page's
// releaseDevice operation where it has one: the next page may need the same device. Whatever
// the page has scheduled is cancelled: a start still to come would take the next page's device.
void releasePage(QWidget* page);

} // namespace PageWiring
