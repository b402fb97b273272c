#pragma once

#include "output/DateDialogContext.h"

namespace kovrida {

class MessageBox;
class Session;
struct StorePaths;

// What the date dialogs take from the working date and the current settings variant: today, the
// start of the default list period, the kind of date picker.
DateDialogContext currentDateDialogContext(Session &session);
// The same read over a session of its own on the data folder; what opening meets is shown in `box`,
// and so are the date fields' refusals.
DateDialogContext currentDateDialogContext(const StorePaths &paths, MessageBox &box);

} // namespace kovrida
