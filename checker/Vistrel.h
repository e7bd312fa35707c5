#pragma once

/* Vistrel: lists the maker's USB cameras and tells whether another application holds one.
 * The host loads libVistrel.so by name at run time and resolves these five functions.
 * Calls come from one thread at a time; there is at most one checker. */

#include <stdbool.h>

#define VISTREL_EXPORT __attribute__((visibility("default")))

/* Size of every text buffer the host hands in: at most 259 bytes of UTF-8 and a NUL. */
#define VISTREL_TEXT_BUFFER_SIZE 260

#ifdef __cplusplus
extern "C" {
#endif

/* Creates the checker and lists the cameras present; true at once when a checker exists. */
VISTREL_EXPORT bool initializeVideoDeviceChecker(void);

/* Destroys the checker, if any. Always true. */
VISTREL_EXPORT bool unInitializeVideoDeviceChecker(void);

/* Refreshes the camera list and takes the snapshot the index-based calls read; 0 without checker. */
VISTREL_EXPORT int getDeviceCount(void);

/* Copies the friendly name and the device path of snapshot entry `index` into the two
 * buffers. False, buffers untouched, without checker, for an index out of range or a null buffer. */
VISTREL_EXPORT bool getDeviceNameByIndex(int index, char* name, char* path);

/* True when another application holds camera `index`. The process holding it goes to
 * occupyingProcess (empty when only packaged applications hold it), the Flatpak or Snap ids of
 * the packaged applications holding it to packagedApps, joined by "#". Either buffer may be null.
 * False leaves both buffers untouched. */
VISTREL_EXPORT bool isDeviceOccupied(int index, char* occupyingProcess, char* packagedApps);

#ifdef __cplusplus
}
#endif
