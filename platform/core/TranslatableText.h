#pragma once

// Marks a fixed text that the interface shows in the user's language. Toolkit-free code keeps
// the English text as it is; Qt's lupdate finds the text by the macro's name, and the Qt side
// looks it up with QCoreApplication::translate(scope, text). Spelled as Qt spells it, so that
// either definition may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
