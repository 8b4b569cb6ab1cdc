#pragma once

// The program's settings live under the organisation "Quelm Applications" and the application
// "Quelm Valves" (QSettings: the registry on Windows, an INI file in the config folder
// elsewhere).

// Sets the organisation and application names that every QSettings of the program uses.
void SetSettingsLocation();
// Deletes all of the program's settings, and the organisation's group when nothing else is
// left in it.
void RemoveApplicationSettings();
