// The toolkit's own texts in Simplified Chinese: the fields' standard menu and
// the message box's button. The window is Chinese in every locale, so these do
// not follow the system language and need no translation files.
#pragma once

// Installs the translator on the running application; later calls do nothing.
void usechinesetexts();
