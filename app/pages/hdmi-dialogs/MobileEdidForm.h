#pragma once

class QDialog;

// The phone and tablet row of the VX48Pro's form: the switch, its tip, Auto Detect with its
// re-detect button, Manual and the note under them, placed in the HDMI block, which grows by
// their height together with everything below it.
namespace MobileEdidForm {

void addMobileRow(QDialog* dialog);

} // namespace MobileEdidForm
