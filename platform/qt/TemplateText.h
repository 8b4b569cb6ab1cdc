#pragma once

class DialogUnits;
class QLabel;
class QWidget;

// Places a static text at its template position. The template's widths were measured for an
// old, narrow system font; where this font needs more room the text grows to the right rather
// than being cut off.
void PlaceText(QLabel* label, const DialogUnits& units, int x, int y, int width, int height);

// Widens a fixed-size dialog so that its rightmost child keeps `margin` pixels to the right
// edge; returns the added width (0 when everything already fits).
int WidenToFit(QWidget* dialog, int margin);
