#pragma once

class QWidget;

// Ends the application's event loop once `window` has been painted and, when the title picture
// shows in front of it, the picture too: the moment a user sees the program ready, which is
// what start-up is timed to (/QuitAfterShow). That moment is written to standard output as
// "painted: 123.4 ms processor time", the processor time used until then.
void QuitOncePainted(QWidget* window);
